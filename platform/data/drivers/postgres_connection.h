#pragma once

#include <memory>
#include <string>
#include <string_view>

struct pg_conn;
struct pg_result;

/// libpq's handles with owners, and DatabaseError in place of statuses.
namespace talverin::postgres {

using Result = std::unique_ptr<pg_result, void (*)(pg_result*)>;

bool IsAddress(std::string_view address);

/// "libros en servidor": all of an address that may be shown. One that libpq cannot read is a Failure.
std::string NameOf(const std::string& address);
std::string DatabaseOf(const std::string& address);

class Connection {
 public:
  /// With a database named, to that one instead of the address's own.
  explicit Connection(const std::string& address, const char* database = nullptr);

  Result Execute(const std::string& statements);

  /// Takes over what a call of libpq answered, and throws if that is an error.
  Result Check(pg_result* result) const;
  [[noreturn]] void Fail() const;

  /// The next result of a statement that was sent, unchecked; null after the last. An interrupt cancels it.
  Result Receive();

  /// Receives all that are left, and answers the one that tells how the statement ended: an error, or the last.
  Result ReceiveLast();

  bool IsLost() const;
  std::string QuotedName(const std::string& name) const;
  pg_conn* handle() const { return handle_.get(); }

 private:
  void CancelIfInterrupted();

  std::unique_ptr<pg_conn, void (*)(pg_conn*)> handle_;
  bool cancelled_ = false;
};

}  // namespace talverin::postgres
