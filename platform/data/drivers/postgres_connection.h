#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/data/drivers/postgres_refusals.h"

struct pg_conn;
struct pg_result;

/// libpq's handles with owners, and DatabaseError in place of statuses.
namespace talverin::postgres {

using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

/// A URL whatever the case of its scheme, or libpq's keywords: "host=servidor dbname=libros".
bool IsAddress(std::string_view address);

/// "libros en servidor": all of an address that may be shown. One that libpq cannot read is a Failure.
std::string NameOf(const std::string& address);
std::string DatabaseOf(const std::string& address);

class Connection {
 public:
  /// With a database named, to that one instead of the address's own. The address's connect_timeout, or a
  /// default one, bounds the time it takes.
  explicit Connection(const std::string& address, const char* database = nullptr);

  Result Execute(const std::string& statements);

  /// What is sent next, and what the books are known to lack: a refusal of the statement names them.
  void Sending(std::string statement) { statement_ = std::move(statement); }
  void Know(TableStates tables) { tables_ = std::move(tables); }

  /// For a statement whose failure does not matter, as the end of a transaction; nothing after an interrupt.
  void ExecuteQuietly(const std::string& statements) noexcept;

  /// The rows of a COPY FROM STDIN that Execute began, and their end.
  void SendCopyRows(std::string_view rows);

  /// Takes over what a call of libpq answered, and throws if that is an error.
  Result Check(pg_result* result) const;
  [[noreturn]] void Fail() const;

  /// The next result of a statement that was sent, unchecked; null after the last. After an interrupt the
  /// statement is cancelled, the connection is closed and the answer is null at once.
  Result Receive();

  /// Receives all that are left, and answers the one that tells how the statement ended: an error, or the last.
  Result ReceiveLast();

  bool IsLost() const;
  std::string QuotedName(const std::string& name) const;
  pg_conn* handle() const { return handle_.get(); }

 private:
  /// At most a short while for the socket; false once the connection is closed by an interrupt.
  bool Wait(short events);

  std::unique_ptr<pg_conn, void (*)(pg_conn*)> handle_;
  std::string statement_;
  TableStates tables_;
};

}  // namespace talverin::postgres
