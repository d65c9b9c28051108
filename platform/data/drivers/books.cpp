/*
 * Sends each request to the PostgreSQL or the SQLite driver, judging by the address alone.
 * Anything that PostgreSQL's driver does not recognise as its address is taken as a file path, so
 * a new kind of books needs its own test in every function here.
 */
#include "platform/data/drivers/books.h"

#include <filesystem>

#include "platform/data/drivers/postgres_books.h"
#include "platform/data/drivers/postgres_connection.h"
#include "platform/data/drivers/sqlite_books.h"

namespace talverin {

std::string NameOf(const std::string& address) {
  return postgres::IsAddress(address) ? postgres::NameOf(address) : address;
}

std::string ShortNameOf(const std::string& address) {
  // A path is cut to its last part: "/datos/libros.db" gives "libros.db".
  return postgres::IsAddress(address) ? "PostgreSQL" : std::filesystem::path(address).filename().string();
}

std::unique_ptr<Database> OpenBooks(const std::string& address) {
  return postgres::IsAddress(address) ? postgres::OpenBooks(address) : sqlite::OpenBooks(address);
}

std::unique_ptr<Transaction> BeginTransactionOn(const std::string& address) {
  return postgres::IsAddress(address) ? postgres::BeginTransactionOn(address)
                                      : sqlite::BeginTransactionOn(address);
}

void CreateBooks(const std::string& address, const BooksFiller& fill) {
  postgres::IsAddress(address) ? postgres::CreateBooks(address, fill) : sqlite::CreateBooks(address, fill);
}

}  // namespace talverin
