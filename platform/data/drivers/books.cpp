#include "platform/data/drivers/books.h"

#include "platform/data/drivers/sqlite_books.h"

namespace talverin {

std::unique_ptr<Database> OpenBooks(const std::string& address) { return sqlite::OpenBooks(address); }

std::unique_ptr<Transaction> BeginTransactionOn(const std::string& address) {
  return sqlite::BeginTransactionOn(address);
}

void CreateBooks(const std::string& address, const BooksFiller& fill) { sqlite::CreateBooks(address, fill); }

}  // namespace talverin
