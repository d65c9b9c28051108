#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/aggregate.h"
#include "platform/data/sql.h"
#include "platform/data/table.h"
#include "platform/runtime/failure.h"

namespace talverin {

/// The driver's own text and code for a statement that it refused. Where the books refused the user, for a
/// right, a password or a server that is gone, the text is explained instead: the driver's own words that say
/// what was refused and what to do, shown as they stand, with no code and no statement.
struct DatabaseError : Failure {
  DatabaseError(const std::string& driver_text, std::string code)
      : Failure(driver_text), code(std::move(code)) {}

  std::string code;
  bool explained = false;
};

class Cursor {
 public:
  virtual ~Cursor() = default;

  /// Puts the next row's columns in the fields, in order, as far as both go. False after the last row.
  virtual bool Next(const Fields& into) = 0;
};

/// One connection to the books. Every error is a DatabaseError.
class Database {
 public:
  virtual ~Database() = default;

  /// Runs one SELECT, written as the reports write it. Rows stream, and any number of cursors may be open.
  virtual std::unique_ptr<Cursor> Query(const Sql& select) = 0;

  /// Between these, every query sees the books as they were at one moment, and no writer is kept waiting.
  virtual void BeginSnapshot() = 0;
  virtual void EndSnapshot() noexcept = 0;

  /// Before anything read in the snapshot is shown: a Failure if the books may have moved under it after
  /// all, which a reader who cannot take part in the engine's own sharing learns only afterwards.
  virtual void ConfirmSnapshot() {}

  /// The account that the user is known by in the table of rights.
  virtual std::string User() = 0;

  /// Lets every later statement call the aggregate by its name. False where the engine cannot run it: the
  /// caller then reads the rows and does the same work itself.
  virtual bool Offer(const Aggregate& /*aggregate*/) { return false; }

  /// Whether the books hold the index of tables.def so named: books made before it was do not.
  virtual bool HasIndex(std::string_view /*name*/) { return false; }
};

/// A transaction on a connection of its own; without Commit, nothing of it remains.
class Transaction {
 public:
  virtual ~Transaction() = default;

  virtual void Insert(Record record) = 0;
  virtual void Execute(const Sql& statement) = 0;
  virtual void Commit() = 0;
};

/// The host lends its books before it calls any procedure. Only the security definer ever writes to them.
void UseBooks(Database* lent, std::function<std::unique_ptr<Transaction>()> begin_transaction = {});
Database& books();
std::unique_ptr<Transaction> BeginTransaction();

}  // namespace talverin
