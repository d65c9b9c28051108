#pragma once

#include "platform/data/drivers/books.h"

/// Books in a SQLite file.
namespace talverin::sqlite {

std::unique_ptr<Database> OpenBooks(const std::string& file);
std::unique_ptr<Transaction> BeginTransactionOn(const std::string& file);
void CreateBooks(const std::string& file, const BooksFiller& fill);

}  // namespace talverin::sqlite
