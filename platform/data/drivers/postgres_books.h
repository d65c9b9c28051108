#pragma once

#include "platform/data/drivers/books.h"

/// Books in a database of a PostgreSQL server.
namespace talverin::postgres {

/// What a date column holds for "no date": it sorts and compares as SQLite's empty text does.
inline constexpr const char* kNoDate = "-infinity";

std::unique_ptr<Database> OpenBooks(const std::string& address);
std::unique_ptr<Transaction> BeginTransactionOn(const std::string& address);

/// Also creates the database itself, if the server does not have it.
void CreateBooks(const std::string& address, const BooksFiller& fill);

}  // namespace talverin::postgres
