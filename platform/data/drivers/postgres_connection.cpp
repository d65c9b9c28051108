/*
 * Opens a libpq connection without blocking and turns what libpq reports into exceptions. The free
 * functions screen the address; the constructor then polls the handshake until it is done,
 * refused, late or interrupted. After that, statements are sent asynchronously, Receive and
 * ReceiveLast collect their results, and Check turns an error result into a throw. Wait is where
 * the connection sleeps on its socket, and it closes the handle on an interrupt, so a null handle
 * is an ordinary state that the loops must expect.
 */
#include "platform/data/drivers/postgres_connection.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/drivers/postgres_refusals.h"
#include "platform/runtime/text.h"

namespace talverin::postgres {
namespace {

// The longest single sleep in Wait, and so about the longest that an interrupt goes unnoticed.
constexpr int kMillisecondsBetweenInterruptChecks = 200;
constexpr auto kLongestCancelWait = std::chrono::milliseconds(500);
// A server that takes a connection and never answers is given up after this, unless the address or the
// environment says otherwise.
constexpr const char* kDefaultConnectSeconds = "15";
constexpr int kLeastConnectSeconds = 2;  // As libpq counts.

constexpr std::string_view kSchemes[] = {"postgresql://", "postgres://"};

// Whatever its case; 0 where the address has none.
std::size_t SchemeLength(std::string_view address) {
  for (const std::string_view scheme : kSchemes) {
    if (SameText(address.substr(0, scheme.size()), scheme)) return scheme.size();
  }
  return 0;
}

// "host=servidor dbname=libros": one of libpq's keywords, then "=".
bool IsInKeywordForm(std::string_view address) {
  // Built once, from the keywords that the linked libpq itself lists. If PQconndefaults answers
  // null, the list stays empty and no text passes for the keyword form.
  static const std::vector<std::string> keywords = [] {
    std::vector<std::string> known;
    const std::unique_ptr<PQconninfoOption[], void (*)(PQconninfoOption*)> defaults(PQconndefaults(),
                                                                                    PQconninfoFree);
    for (const PQconninfoOption* option = defaults.get(); option && option->keyword; ++option)
      known.emplace_back(option->keyword);
    return known;
  }();
  const std::size_t equals = address.find('=');
  // "host = servidor" passes because of the Trim; "libros=2024.db" does not, since "libros" is no
  // keyword of libpq.
  return equals != address.npos && std::ranges::count(keywords, Trim(address.substr(0, equals))) > 0;
}

// libpq knows the schemes in small letters only, and would take any other for a database's name.
std::string InLibpqForm(const std::string& address) {
  const std::size_t length = SchemeLength(address);
  std::string form = address;
  std::transform(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(length), form.begin(),
                 [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
  return form;
}

// With an unescaped "@" or "/" in a password, libpq would take the rest of it for a host and name that in its
// errors.
bool HasUnescapedPassword(std::string_view address) {
  if (SchemeLength(address) == 0) return false;
  address = address.substr(address.find("//") + 2);
  address = address.substr(0, address.find('?'));
  // In "ana:p@x@servidor/libros" the last "@" is at 7 but the first "@" or "/" at 5, so the
  // password holds one of them. In "ana:clave@servidor/libros" both are at 9.
  const std::size_t at = address.rfind('@');
  return at != address.npos && address.find_first_of("@/") != at;
}

// libpq's own complaint would quote the address, password and all.
std::string OptionOf(const std::string& address, std::string_view keyword) {
  const std::unique_ptr<PQconninfoOption[], void (*)(PQconninfoOption*)> options(
      HasUnescapedPassword(address) ? nullptr : PQconninfoParse(InLibpqForm(address).c_str(), nullptr),
      PQconninfoFree);
  if (!options) throw Failure("La dirección del servidor no es válida");
  // PQconninfoParse fills in only what the address itself says, so an empty answer means that the
  // address leaves the option out, even if the environment sets it.
  for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
    if (option->keyword == keyword && option->val) return option->val;
  }
  return "";
}

// Every account of the machine can read a program's arguments.
void RefusePassword(const std::string& address) {
  // A password from PGPASSWORD or ~/.pgpass does not count here, as OptionOf sees the address
  // alone.
  if (OptionOf(address, "password").empty()) return;
  throw Failure(
      "La dirección de los libros no puede llevar la contraseña, porque cualquier cuenta de esta máquina la "
      "vería en la lista de procesos: quítela y póngala en ~/.pgpass, en un servicio de pg_service.conf o "
      "en la variable PGPASSWORD");
}

// PGCONNECT_TIMEOUT where it is set, as libpq would take it, or ours.
const char* DefaultConnectSeconds() {
  const char* environment = std::getenv("PGCONNECT_TIMEOUT");
  return environment ? environment : kDefaultConnectSeconds;
}

// The address's own connect_timeout comes later, and so overrides ours.
pg_conn* StartConnecting(const std::string& address, const char* database) {
  // Comes first because it also throws for an address that cannot be read, before libpq could
  // quote it in an error.
  RefusePassword(address);
  const std::string form = InLibpqForm(address);
  // Later entries override earlier ones and null values are skipped. The first "dbname" is the
  // whole address, which expand_dbname unfolds in place; the second replaces just its database, or
  // nothing when it is null. "client_encoding" follows the address, so the address cannot change
  // it.
  const char* keywords[] = {
      "fallback_application_name", "connect_timeout", "dbname", "dbname", "client_encoding", nullptr};
  const char* values[] = {"talverin", DefaultConnectSeconds(), form.c_str(), database, "UTF8", nullptr};
  pg_conn* connection = PQconnectStartParams(keywords, values, /*expand_dbname=*/1);
  KeepCodeOfRefusal(connection);
  return connection;
}

// As libpq counts it; zero for no limit.
int ConnectSeconds(pg_conn* connection) {
  // Unlike OptionOf, this reads what is in force for the connection, with the environment and our
  // default included.
  const std::unique_ptr<PQconninfoOption[], void (*)(PQconninfoOption*)> options(PQconninfo(connection),
                                                                                 PQconninfoFree);
  int seconds = 0;
  for (const PQconninfoOption* option = options.get(); option && option->keyword; ++option) {
    if (option->keyword == std::string_view("connect_timeout") && option->val) seconds = std::atoi(option->val);
  }
  // 1 becomes 2, 10 stays 10, and 0, a negative number or text that is no number means no limit.
  return seconds > 0 ? std::max(seconds, kLeastConnectSeconds) : 0;
}

// Even a frozen server takes the connection of a cancel request, and then keeps it waiting.
void CancelInTheBackground(pg_conn* connection) {
  // Shared with the thread, which may outlive both this call and the connection: PQgetCancel
  // copies what the request needs.
  const std::shared_ptr<PGcancel> request(PQgetCancel(connection), PQfreeCancel);
  if (!request) return;
  const auto sent = std::make_shared<std::promise<void>>();
  // Taken from a promise because the future of std::async would wait for the thread in its
  // destructor, however long the server kept it.
  std::future<void> done = sent->get_future();
  std::thread([request, sent] {
    char ignored[256];
    PQcancel(request.get(), ignored, sizeof ignored);
    sent->set_value();
  }).detach();
  done.wait_for(kLongestCancelWait);
}

}  // namespace

bool IsAddress(std::string_view address) { return SchemeLength(address) > 0 || IsInKeywordForm(address); }

std::string DatabaseOf(const std::string& address) { return OptionOf(address, "dbname"); }

std::string NameOf(const std::string& address) {
  // An address with neither database, host nor port gives "en el servidor"; Trim removes the space
  // that the missing database leaves.
  const std::string host = OptionOf(address, "host"), port = OptionOf(address, "port");
  return Trim(DatabaseOf(address) + " en " + (host.empty() ? "el servidor" : host) +
              (port.empty() ? "" : ":" + port));
}

// If the body throws, handle_ is already built, so PQfinish still runs.
Connection::Connection(const std::string& address, const char* database)
    : handle_(StartConnecting(address, database), PQfinish) {
  const int seconds = ConnectSeconds(handle());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // libpq asks for the first wait to be for writing, before PQconnectPoll has been called at all.
  for (PostgresPollingStatusType status = PGRES_POLLING_WRITING; status != PGRES_POLLING_OK;
       status = PQconnectPoll(handle())) {
    if (status == PGRES_POLLING_FAILED) throw RefusedConnection(handle());
    if (seconds > 0 && std::chrono::steady_clock::now() > deadline)
      throw UnansweredConnection(handle(), seconds);
    // Wait may have closed the handle, so CheckInterrupt stands between it and the next
    // PQconnectPoll.
    Wait(status == PGRES_POLLING_READING ? POLLIN : POLLOUT);
    CheckInterrupt();
  }
  // The verbose form is needed just for the handshake, whose code exists only inside the message.
  // Check reads later codes from the result's fields.
  PQsetErrorVerbosity(handle(), PQERRORS_DEFAULT);
  // From here on a send may leave data in libpq's buffer: Receive must flush it, and SendCopyRows
  // must retry when the buffer is full.
  PQsetnonblocking(handle(), 1);
  PQsetNoticeReceiver(
      handle(), [](void*, const PGresult*) {}, nullptr);
  // Fixes the text form of dates and numbers, which would otherwise follow the settings of the
  // server or the role.
  Execute("SET DateStyle = ISO; SET extra_float_digits = 3; SET standard_conforming_strings = on");
}

Result Connection::Execute(const std::string& statements) {
  Sending(statements);
  if (!PQsendQuery(handle(), statements.c_str())) Fail();
  return Check(ReceiveLast().release());
}

void Connection::ExecuteQuietly(const std::string& statements) noexcept {
  if (handle_ && !Interrupted() && PQsendQuery(handle(), statements.c_str())) ReceiveLast();
}

void Connection::SendCopyRows(std::string_view rows) {
  const auto until_sent = [this](auto&& put) {
    // libpq answers 1 when the data is queued, 0 when there is no room yet and -1 on an error. An
    // interrupt makes Wait false and leaves 0, which also ends in Fail.
    int sent = 0;
    while ((sent = put()) == 0 && Wait(POLLOUT)) {
    }
    if (sent != 1) Fail();
  };
  until_sent([&] { return PQputCopyData(handle(), rows.data(), static_cast<int>(rows.size())); });
  until_sent([&] { return PQputCopyEnd(handle(), nullptr); });
}

Result Connection::Check(pg_result* answered) const {
  // Owned before anything can throw, so the result is freed on every path.
  Result result(answered, PQclear);
  if (!result) Fail();
  if (PQresultStatus(answered) != PGRES_FATAL_ERROR) return result;
  const char* text = PQresultErrorField(answered, PG_DIAG_MESSAGE_PRIMARY);
  const char* code = PQresultErrorField(answered, PG_DIAG_SQLSTATE);
  // An error without a code comes from libpq itself, not from the server, and is reported as a
  // lost connection.
  if (!text || !code) Fail();
  if (IsLost()) throw LostConnection(handle(), text);
  throw RefusedStatement(handle(), code, text, statement_, tables_);
}

void Connection::Fail() const { throw LostConnection(handle(), PQerrorMessage(handle())); }

Result Connection::Receive() {
  while (handle_) {
    // 1 means that data is left to send, 0 that all is sent, negative a failure. While some is
    // left, reading goes on too: a server that is blocked writing to us would not read the rest.
    const int unsent = PQflush(handle());
    if (unsent < 0 || (unsent == 0 && !PQisBusy(handle()))) break;
    if (!Wait(unsent ? POLLIN | POLLOUT : POLLIN) || !PQconsumeInput(handle())) break;
  }
  return {PQgetResult(handle()), PQclear};
}

Result Connection::ReceiveLast() {
  Result last(nullptr, PQclear);
  while (Result next = Receive()) {
    const bool rows_go_next = PQresultStatus(next.get()) == PGRES_COPY_IN;
    // The first error is kept over whatever follows it; otherwise the newest result wins.
    if (!last || PQresultStatus(last.get()) != PGRES_FATAL_ERROR) last = std::move(next);
    // Until the rows are sent, PQgetResult would answer this same state again and again, and the
    // loop would not end.
    if (rows_go_next) break;
  }
  return last;
}

// After an interrupt, the server is not waited for, and the connection is closed.
bool Connection::Wait(short events) {
  pollfd socket{.fd = PQsocket(handle()), .events = events};
  if (!Interrupted()) poll(&socket, 1, kMillisecondsBetweenInterruptChecks);
  if (!Interrupted() || !handle_) return handle_ != nullptr;
  // A cancel request makes sense only while a statement is running; an idle connection is simply
  // closed.
  if (PQstatus(handle()) == CONNECTION_OK && PQtransactionStatus(handle()) == PQTRANS_ACTIVE)
    CancelInTheBackground(handle());
  handle_.reset();
  return false;
}

// A handle closed by an interrupt counts as lost too, since PQstatus of null is CONNECTION_BAD.
bool Connection::IsLost() const { return PQstatus(handle()) != CONNECTION_OK; }

// The quotes are part of the answer, and those inside are doubled: li"bros becomes "li""bros". It
// needs an open connection, whose encoding libpq consults.
std::string Connection::QuotedName(const std::string& name) const {
  const std::unique_ptr<char, void (*)(void*)> quoted(PQescapeIdentifier(handle(), name.data(), name.size()),
                                                      PQfreemem);
  if (!quoted) Fail();
  return quoted.get();
}

}  // namespace talverin::postgres
