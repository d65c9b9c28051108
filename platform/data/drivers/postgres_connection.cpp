#include "platform/data/drivers/postgres_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <utility>

#include "platform/data/database.h"
#include "platform/runtime/text.h"

namespace talverin::postgres {
namespace {

constexpr int kMillisecondsBetweenInterruptChecks = 200;

// With an unescaped "@" or "/" in a password, libpq would take the rest of it for a host and name that in its
// errors.
bool HasUnescapedPassword(std::string_view address) {
  address = address.substr(address.find("//") + 2);
  address = address.substr(0, address.find('?'));
  const std::size_t at = address.rfind('@');
  return at != address.npos && address.find_first_of("@/") != at;
}

// libpq's own complaint would quote the address, password and all.
std::string OptionOf(const std::string& address, std::string_view keyword) {
  const std::unique_ptr<PQconninfoOption[], void (*)(PQconninfoOption*)> options(
      HasUnescapedPassword(address) ? nullptr : PQconninfoParse(address.c_str(), nullptr), PQconninfoFree);
  if (!options) throw Failure("La dirección del servidor no es válida");
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    if (option->keyword == keyword && option->val) return option->val;
  }
  return "";
}

DatabaseError ConnectionError(std::string_view reason) {
  constexpr const char* kConnectionFailure = "08006";
  const std::string first_line(reason.substr(0, reason.find('\n')));
  return {"Sin conexión con el servidor (" + first_line + ")", kConnectionFailure};
}

// Every account of the machine can read a program's arguments.
void RefusePassword(const std::string& address) {
  if (OptionOf(address, "password").empty()) return;
  throw Failure(
      "La dirección de los libros no puede llevar la contraseña, porque cualquier cuenta de esta máquina la "
      "vería en la lista de procesos: quítela y póngala en ~/.pgpass, en un servicio de pg_service.conf o en "
      "la "
      "variable PGPASSWORD");
}

pg_conn* Connect(const std::string& address, const char* database) {
  RefusePassword(address);
  const char* keywords[] = {"fallback_application_name", "dbname", "dbname", "client_encoding", nullptr};
  const char* values[] = {"talverin", address.c_str(), database, "UTF8", nullptr};
  return PQconnectdbParams(keywords, values, /*expand_dbname=*/1);
}

}  // namespace

bool IsAddress(std::string_view address) {
  return address.starts_with("postgresql://") || address.starts_with("postgres://");
}

std::string DatabaseOf(const std::string& address) { return OptionOf(address, "dbname"); }

std::string NameOf(const std::string& address) {
  const std::string host = OptionOf(address, "host");
  return Trim(DatabaseOf(address) + " en " + (host.empty() ? "el servidor" : host));
}

Connection::Connection(const std::string& address, const char* database)
    : handle_(Connect(address, database), PQfinish) {
  if (IsLost()) Fail();
  PQsetNoticeReceiver(
      handle(), [](void*, const PGresult*) {}, nullptr);
  Execute("SET DateStyle = ISO; SET extra_float_digits = 3; SET standard_conforming_strings = on");
}

Result Connection::Execute(const std::string& statements) {
  return Check(PQexec(handle(), statements.c_str()));
}

Result Connection::Check(pg_result* answered) const {
  Result result(answered, PQclear);
  if (!result) Fail();
  if (PQresultStatus(answered) != PGRES_FATAL_ERROR) return result;
  const char* text = PQresultErrorField(answered, PG_DIAG_MESSAGE_PRIMARY);
  const char* code = PQresultErrorField(answered, PG_DIAG_SQLSTATE);
  if (!text || !code) Fail();
  if (IsLost()) throw ConnectionError(text);
  throw DatabaseError(text, code);
}

void Connection::Fail() const { throw ConnectionError(PQerrorMessage(handle())); }

Result Connection::Receive() {
  CancelIfInterrupted();
  while (PQisBusy(handle())) {
    pollfd socket{.fd = PQsocket(handle()), .events = POLLIN};
    poll(&socket, 1, kMillisecondsBetweenInterruptChecks);
    CancelIfInterrupted();
    if (!PQconsumeInput(handle())) break;
  }
  return {PQgetResult(handle()), PQclear};
}

Result Connection::ReceiveLast() {
  Result last(nullptr, PQclear);
  while (Result next = Receive()) {
    if (!last || PQresultStatus(last.get()) != PGRES_FATAL_ERROR) last = std::move(next);
  }
  return last;
}

void Connection::CancelIfInterrupted() {
  if (!Interrupted() || std::exchange(cancelled_, true)) return;
  const std::unique_ptr<PGcancel, void (*)(PGcancel*)> request(PQgetCancel(handle()), PQfreeCancel);
  char ignored[256];
  if (request) PQcancel(request.get(), ignored, sizeof ignored);
}

bool Connection::IsLost() const { return PQstatus(handle()) != CONNECTION_OK; }

std::string Connection::QuotedName(const std::string& name) const {
  const std::unique_ptr<char, void (*)(void*)> quoted(PQescapeIdentifier(handle(), name.data(), name.size()),
                                                      PQfreemem);
  if (!quoted) Fail();
  return quoted.get();
}

}  // namespace talverin::postgres
