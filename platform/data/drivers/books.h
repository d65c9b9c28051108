#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/data/database.h"

/// The way in to the books at an address. Every error is a Failure that names them.
namespace talverin {

/// A connection that can only read. Books that are missing are not created.
std::unique_ptr<Database> OpenBooks(const std::string& address);

std::unique_ptr<Transaction> BeginTransactionOn(const std::string& address);

/// Makes every table and lets `fill` insert the first rows; it also gets the user's name. Books that exist
/// already are refused, and a failure leaves nothing behind.
using BooksFiller = std::function<void(Transaction& transaction, const std::string& user)>;
void CreateBooks(const std::string& address, const BooksFiller& fill);

}  // namespace talverin
