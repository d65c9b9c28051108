/*
 * Reads the books over one read-only connection that all cursors share. Query splits a statement
 * into a shape and its literals, prepares each shape once per connection and streams the rows one
 * by one. The connection can carry only one running statement, so Query and BeginSnapshot go
 * through FreeConnection, which first makes the cursor that is still receiving queue the rest of
 * its rows. Within a snapshot, an error is followed by a return to a savepoint, which keeps the
 * snapshot usable.
 */
#include <libpq-fe.h>

#include <exception>
#include <unordered_map>

#include "platform/data/drivers/dialect.h"
#include "platform/data/drivers/postgres_books.h"
#include "platform/data/drivers/postgres_connection.h"
#include "platform/data/drivers/row_queue.h"
#include "platform/data/drivers/statement_shape.h"
#include "platform/runtime/decimal.h"

namespace talverin::postgres {
namespace {

constexpr Oid kDoubleType = 701, kDateType = 1082;

// A double goes through its text because the direct cast to NUMERIC keeps only 15 digits. ROUND of a NUMERIC
// breaks a tie away from zero, as an amount does when it is read.
const Dialect kDialect{
    .functions = {{"LEN", "LENGTH(", ")"},
                  {"SUM", "SUM(ROUND(CAST(CAST(", "AS TEXT) AS NUMERIC),2))"},
                  {"UPPER", "TRANSLATE(UPPER(CAST(", "AS TEXT) COLLATE \"C\"),'áéíóúüñ','ÁÉÍÓÚÜÑ')"}},
    .parameter_sign = '$'};

struct Prepared {
  std::string name;
  std::vector<Oid> parameter_types, column_types;
};

bool Store(std::string_view text, Oid type, Field field) {
  if (type == kDateType) {
    // "-infinity" becomes the empty Date; text that Date::Parse refuses makes Store answer false,
    // which Next reports as an invalid value.
    const std::optional<Date> date = text == kNoDate ? Date() : Date::Parse(text);
    return date && field.Set(date->ToText());
  }
  // Only a double written like "1.5e+20" takes the detour through a number and DecimalText;
  // everything else is handed on as the server wrote it.
  if (type != kDoubleType || text.find('e') == text.npos) return field.Set(text);
  double with_exponent = 0;
  return Field(with_exponent).Set(text) && field.Set(DecimalText(with_exponent));
}

TableStates TableStatesOf(const Result& rows) {
  TableStates tables;
  for (int row = 0; row < PQntuples(rows.get()); ++row) {
    // The rows come from TableStatesQuery, which lists only tables with a problem: "t" is one that
    // does not exist, anything else one that exists but may not be read.
    const bool missing = *PQgetvalue(rows.get(), row, 1) == 't';
    (missing ? tables.missing : tables.unreadable).push_back(PQgetvalue(rows.get(), row, 0));
  }
  return tables;
}

class StreamingCursor;

// One connection serves every cursor. Only the newest receives its rows from the server as they are read; one
// that is still open when another starts sets the rest of its rows aside first.
struct Channel {
  void Free();
  void RecoverFromError();

  Connection connection;
  // The cursor whose statement is still running, or null when the connection is idle. The bare
  // pointer does not dangle, because a cursor's destructor receives until Finish clears it.
  StreamingCursor* receiver = nullptr;
  // Decides whether an error is rolled back to the savepoint and whether a lost connection may be
  // replaced.
  bool in_snapshot = false;
};

class StreamingCursor : public Cursor {
 public:
  // To be built right after the statement is sent, with the channel free: it takes the receiver's
  // place without looking at who held it.
  StreamingCursor(std::shared_ptr<Channel> channel, std::vector<Oid> types)
      : channel_(std::move(channel)), types_(std::move(types)), row_(types_.size()) {
    channel_->receiver = this;
  }

  ~StreamingCursor() override {
    // What is left must be read even if nobody wants it, or the next statement would find the
    // connection busy. A cursor that is no longer the receiver stops at once.
    while (ReceiveRow()) {
    }
  }

  bool Next(const Fields& into) override {
    // Queued rows come before an error. If two of five rows were read when another query began,
    // the other three are popped here, and only then is a stored error thrown, again at each
    // further call.
    if (!set_aside_.Pop(row_) && !ReceiveRow()) {
      if (error_) std::rethrow_exception(error_);
      return false;
    }
    for (std::size_t column = 0; column < std::min(row_.size(), into.size()); ++column) {
      if (Store(row_[column], types_[column], into[column])) continue;
      throw DatabaseError("Valor no válido en una columna: " + std::string(row_[column]), "22000");
    }
    return true;
  }

  void SetRowsAside() {
    while (ReceiveRow()) set_aside_.Push(row_);
  }

 private:
  bool ReceiveRow() {
    if (channel_->receiver != this) return false;
    result_ = channel_->connection.Receive();
    // The end of the rows, an error and the null of a closed connection all arrive as some other
    // status, and Finish tells them apart.
    if (PQresultStatus(result_.get()) != PGRES_SINGLE_TUPLE) {
      Finish();
      return false;
    }
    for (int column = 0; column < std::ssize(row_); ++column) {
      row_[column] = {PQgetvalue(result_.get(), 0, column),
                      static_cast<std::size_t>(PQgetlength(result_.get(), 0, column))};
    }
    return true;
  }

  // An error waits until the rows before it have been read.
  void Finish() {
    // The connection has to be drained before RecoverFromError can send anything on it.
    channel_->receiver = nullptr;
    channel_->connection.ReceiveLast();
    // Finish also runs from the destructor and while rows are set aside for another query, so the
    // error is stored for this cursor's own reader instead of thrown.
    try {
      channel_->connection.Check(result_.release());
    } catch (const DatabaseError&) {
      error_ = std::current_exception();
      channel_->RecoverFromError();
    }
  }

  std::shared_ptr<Channel> channel_;
  std::vector<Oid> types_;
  TextRow row_;
  Result result_{nullptr, PQclear};
  RowQueue set_aside_;
  std::exception_ptr error_;
};

void Channel::Free() {
  if (receiver) receiver->SetRowsAside();
}

// The server refuses everything after an error, but the user may choose to go on.
void Channel::RecoverFromError() {
  // The savepoint survives this, so it serves for any number of errors. Outside a snapshot each
  // statement is its own transaction and there is nothing to undo.
  if (in_snapshot) connection.ExecuteQuietly("ROLLBACK TO SAVEPOINT snapshot_taken");
}

class Reader : public Database {
 public:
  explicit Reader(std::string address) : address_(std::move(address)) { Connect(); }

  std::unique_ptr<Cursor> Query(const Sql& select) override {
    const StatementShape shape(select.text());
    // Must precede Prepare: it may reconnect, which empties prepared_, and Prepare needs an idle
    // connection.
    Connection& connection = FreeConnection();
    const Prepared& prepared = Prepare(shape.text);
    std::vector<const char*> values;
    for (const std::string& literal : shape.literals) {
      // values.size() is the index of the literal at hand. An empty text is no valid date for
      // PostgreSQL, so it is sent as kNoDate, which the date columns hold too.
      const bool is_no_date = literal.empty() && prepared.parameter_types.at(values.size()) == kDateType;
      values.push_back(is_no_date ? kNoDate : literal.c_str());
    }
    // Set again because a shape that was already prepared leaves the text of some earlier
    // statement there, and a refusal would name the wrong tables.
    connection.Sending(shape.text);
    if (!PQsendQueryPrepared(connection.handle(), prepared.name.c_str(), static_cast<int>(values.size()),
                             values.data(), nullptr, nullptr, 0)) {
      connection.Fail();
    }
    // Has an effect only between the send and the first result; without it libpq would gather all
    // the rows in memory first.
    PQsetSingleRowMode(connection.handle());
    return std::make_unique<StreamingCursor>(channel_, prepared.column_types);
  }

  void BeginSnapshot() override {
    // BEGIN alone takes no snapshot; the first query does. The savepoint comes after it, so that
    // rolling back to it keeps the snapshot.
    FreeConnection().Execute("BEGIN ISOLATION LEVEL REPEATABLE READ; SELECT 1; SAVEPOINT snapshot_taken");
    channel_->in_snapshot = true;
  }

  void EndSnapshot() noexcept override {
    channel_->in_snapshot = false;
    channel_->connection.ExecuteQuietly("ROLLBACK");
  }

  std::string User() override { return PQuser(channel_->connection.handle()); }

 private:
  void Connect() {
    // Older cursors hold the former Channel by their own pointer, so they can still hand out the
    // rows they set aside.
    channel_ = std::make_shared<Channel>(Connection(address_));
    // Prepared statements live in the server's session and are gone with it.
    prepared_.clear();
    Connection& connection = channel_->connection;
    // The table query must stay last in the text, because Execute answers only the last result.
    // Know comes before the next statement, so that a refusal of it can already name the tables.
    connection.Know(TableStatesOf(
        connection.Execute("SET default_transaction_read_only = on; SET jit = off; SET work_mem = '64MB'; " +
                           TableStatesQuery())));
    connection.Execute("SELECT COUNT(*) FROM USU");
  }

  // A report that lost its server has failed, but the next one may find it back.
  Connection& FreeConnection() {
    channel_->Free();
    // Not within a snapshot: a new connection would see other data than the reports already read.
    if (channel_->connection.IsLost() && !channel_->in_snapshot) Connect();
    return channel_->connection;
  }

  const Prepared& Prepare(const std::string& shape) {
    if (const auto known = prepared_.find(shape); known != prepared_.end()) return known->second;
    const std::string text = TranslateSelect(shape, kDialect);
    try {
      // The right side is evaluated first, so a failure leaves no empty entry in the map. The
      // number grows even then, so a name is not used twice.
      return prepared_[shape] = PrepareOnServer("s" + std::to_string(++statements_prepared_), text);
    } catch (const DatabaseError&) {
      channel_->RecoverFromError();
      throw;
    }
  }

  Prepared PrepareOnServer(const std::string& name, const std::string& text) {
    Connection& connection = channel_->connection;
    connection.Sending(text);
    // This is where a locked table keeps a statement waiting, so it must be open to an interrupt.
    if (!PQsendPrepare(connection.handle(), name.c_str(), text.c_str(), 0, nullptr)) connection.Fail();
    connection.Check(connection.ReceiveLast().release());
    // No parameter types were given with the statement; the server inferred them, and this asks
    // which they are.
    if (!PQsendDescribePrepared(connection.handle(), name.c_str())) connection.Fail();
    const Result types = connection.Check(connection.ReceiveLast().release());
    Prepared prepared{name};
    for (int at = 0; at < PQnparams(types.get()); ++at)
      prepared.parameter_types.push_back(PQparamtype(types.get(), at));
    for (int at = 0; at < PQnfields(types.get()); ++at)
      prepared.column_types.push_back(PQftype(types.get(), at));
    return prepared;
  }

  std::string address_;
  std::shared_ptr<Channel> channel_;
  std::unordered_map<std::string, Prepared> prepared_;
  int statements_prepared_ = 0;
};

}  // namespace

std::unique_ptr<Database> OpenBooks(const std::string& address) {
  const std::string name = NameOf(address);
  try {
    return std::make_unique<Reader>(address);
  } catch (const DatabaseError& error) {
    // An explained error already names the server and says what to do; any other gets the name of
    // the books in front.
    if (error.explained) throw;
    throw Failure("No se pudieron abrir los libros " + name + ": " + error.what());
  }
}

}  // namespace talverin::postgres
