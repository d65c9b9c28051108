/*
 * Holds the connection and the source of transactions that the whole program shares. The
 * connection is borrowed: its owner must keep it alive until it is withdrawn, and books() needs
 * one to be lent.
 */
#include "platform/data/database.h"

namespace talverin {
namespace {

Database* books_in_use = nullptr;
std::function<std::unique_ptr<Transaction>()> transaction_source;

}  // namespace

void UseBooks(Database* lent, std::function<std::unique_ptr<Transaction>()> begin_transaction) {
  books_in_use = lent;
  transaction_source = std::move(begin_transaction);
}

Database& books() { return *books_in_use; }

std::unique_ptr<Transaction> BeginTransaction() { return transaction_source(); }

}  // namespace talverin
