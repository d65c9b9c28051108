#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data/database.h"

/// The way in to the books at an address. Every error is a Failure that names them.
namespace talverin {

/// How messages name the books: a file as it was given, or a server's database and host, never a password.
std::string NameOf(const std::string& address);

/// What the books are called where an address may not be shown, since a server's may hold a password: the
/// file's name, or "PostgreSQL".
std::string ShortNameOf(const std::string& address);

/// A connection that can only read. Books that are missing are not created.
std::unique_ptr<Database> OpenBooks(const std::string& address);

std::unique_ptr<Transaction> BeginTransactionOn(const std::string& address);

/// Makes every table and lets `fill` insert the first rows; it also gets the user's name. Books that exist
/// already are refused, and a failure leaves nothing behind.
using BooksFiller = std::function<void(Transaction& transaction, const std::string& user)>;
void CreateBooks(const std::string& address, const BooksFiller& fill);

}  // namespace talverin
