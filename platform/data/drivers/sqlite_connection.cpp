#include "platform/data/drivers/sqlite_connection.h"

#include <sqlite3.h>

#include <charconv>
#include <filesystem>
#include <iterator>
#include <new>
#include <vector>

#include "platform/data/database.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace talverin::sqlite {
namespace {

constexpr int kBusyMilliseconds = 5000, kMillisecondsBetweenBusyTries = 10;
constexpr int kStepsBetweenInterruptChecks = 100'000;

// A sort holds rows in memory up to the size of its connection's cache before it goes on in a temporary file,
// but never less than this many pages: SQLite's own floor, 250 pages, is 4 MB of the books' 16 KB pages.
constexpr int kLeastPagesSortedInMemory = 32;

[[noreturn]] void Fail(sqlite3* connection) {
  throw DatabaseError(sqlite3_errmsg(connection), std::to_string(sqlite3_errcode(connection)));
}

std::string_view TextOf(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? std::string_view(text, sqlite3_value_bytes(value)) : "";
}

// SQLite's own text for a double would keep only 15 digits. A text or a whole number goes into a text variable
// without the text round trip of Field::Set, which every column of every row would pay.
bool Store(sqlite3_value* value, Field field) {
  const int type = sqlite3_value_type(value);
  if (type == SQLITE_FLOAT) {
    Amount* amount = field.As<Amount>();
    if (!amount) return field.Set(DecimalText(sqlite3_value_double(value)));
    *amount = Amount::FromDouble(sqlite3_value_double(value));
    return true;
  }
  std::string* text = field.As<std::string>();
  if (!text) return field.Set(TextOf(value));
  text->clear();
  if (type == SQLITE_INTEGER) {
    char digits[24];
    text->append(digits, std::to_chars(digits, std::end(digits), sqlite3_value_int64(value)).ptr);
  } else {
    text->append(TextOf(value));
  }
  return true;
}

void UpperInSpanish(sqlite3_context* context, int, sqlite3_value** arguments) {
  const std::string upper = Upper(TextOf(arguments[0]));
  sqlite3_result_text64(context, upper.data(), upper.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Every figure that a sum of ours reads passes here, and the books store nearly all of them as doubles.
void StoreAmount(sqlite3_value* value, Amount& amount) {
  if (sqlite3_value_type(value) == SQLITE_FLOAT) {
    amount = Amount::FromDouble(sqlite3_value_double(value));
    return;
  }
  if (!Store(value, amount)) throw Failure("Valor no válido en una suma: " + Quotable(Clip(TextOf(value))));
}

void AddCents(sqlite3_context* context, int, sqlite3_value** arguments) {
  auto* sum = static_cast<Amount*>(sqlite3_aggregate_context(context, sizeof(Amount)));
  if (!sum) return sqlite3_result_error_nomem(context);
  try {
    Amount addend;
    StoreAmount(arguments[0], addend);
    *sum += addend;
  } catch (const Failure& failure) {
    sqlite3_result_error(context, failure.what(), -1);
  }
}

void ResultAmount(sqlite3_context* context, const Amount& amount) {
  // A double has no room for the cents of a larger sum.
  if (Abs(amount) < Amount::FromCents(1LL << 51)) return sqlite3_result_double(context, amount.ToDouble());
  sqlite3_result_text(context, amount.ToText().c_str(), -1, SQLITE_TRANSIENT);
}

void AnswerCents(sqlite3_context* context) {
  const auto* sum = static_cast<const Amount*>(sqlite3_aggregate_context(context, 0));
  if (!sum) return sqlite3_result_null(context);
  ResultAmount(context, *sum);
}

// A group's state, and the room that hands each row's arguments over, kept from row to row.
struct HeldGroup {
  std::unique_ptr<AggregateGroup> group;
  std::vector<std::string_view> texts;
  std::vector<Amount> amounts;
};

// SQLite keeps a pointer to each group's state in its own room, zeroed for a group's first row.
HeldGroup** HeldGroupOf(sqlite3_context* context, int bytes) {
  return static_cast<HeldGroup**>(sqlite3_aggregate_context(context, bytes));
}

HeldGroup& StartGroup(const Aggregate& aggregate) {
  auto held = std::make_unique<HeldGroup>(aggregate.start(), std::vector<std::string_view>(aggregate.texts),
                                          std::vector<Amount>(aggregate.amounts));
  return *held.release();
}

void AddToGroup(sqlite3_context* context, int, sqlite3_value** arguments) {
  HeldGroup** held = HeldGroupOf(context, sizeof(HeldGroup*));
  if (!held) return sqlite3_result_error_nomem(context);
  try {
    const auto& aggregate = *static_cast<const Aggregate*>(sqlite3_user_data(context));
    if (!*held) *held = &StartGroup(aggregate);
    HeldGroup& group = **held;
    for (Amount& amount : group.amounts) StoreAmount(*arguments++, amount);
    for (std::string_view& text : group.texts) text = TextOf(*arguments++);
    group.group->Add(group.amounts, group.texts);
  } catch (const Failure& failure) {
    sqlite3_result_error(context, failure.what(), -1);
  } catch (const std::bad_alloc&) {
    sqlite3_result_error_nomem(context);
  }
}

void AnswerGroup(sqlite3_context* context) {
  HeldGroup** held = HeldGroupOf(context, 0);
  if (!held || !*held) return sqlite3_result_null(context);
  const std::unique_ptr<HeldGroup> owned(*held);
  ResultAmount(context, owned->group->Answer());
}

// Another program that holds the books is waited for, but not past an interrupt.
bool WaitWhileBusy(int tries_so_far) {
  if (Interrupted() || tries_so_far >= kBusyMilliseconds / kMillisecondsBetweenBusyTries) return false;
  sqlite3_sleep(kMillisecondsBetweenBusyTries);
  return true;
}

std::string UriOf(const std::string& name, Connection::Access access) {
  const std::filesystem::path file = std::filesystem::absolute(name);
  const std::string escaped = Replace(Replace(Replace(file.string(), "%", "%25"), "?", "%3F"), "#", "%23");
  return "file://" + escaped + (access == Connection::Access::ReadFrozen ? "?immutable=1" : "");
}

}  // namespace

Statement::Statement(sqlite3_stmt* prepared) : handle_(prepared, sqlite3_finalize) {}

// A text bound by its length is one that SQLite takes to have no terminator, and copies for every row in which
// a function reads it; one with no NUL of its own is bound up to its terminator instead.
void Statement::BindText(int parameter, const std::string& text) {
  const int length = text.find('\0') == text.npos ? -1 : static_cast<int>(text.size());
  sqlite3_bind_text(handle_.get(), parameter, text.c_str(), length, SQLITE_STATIC);
}

void Statement::Bind(int parameter, Field field) {
  if (const std::string* text = field.As<std::string>()) {
    BindText(parameter, *text);
  } else if (const Amount* amount = field.As<Amount>()) {
    sqlite3_bind_double(handle_.get(), parameter, amount->ToDouble());
  } else if (const double* number = field.As<double>()) {
    sqlite3_bind_double(handle_.get(), parameter, *number);
  } else {
    sqlite3_bind_text(handle_.get(), parameter, field.Text().c_str(), -1, SQLITE_TRANSIENT);
  }
}

bool Statement::Step() {
  const int result = sqlite3_step(handle_.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(handle_.get()));
  return result == SQLITE_ROW;
}

void Statement::Read(const Fields& into) const {
  sqlite3_stmt* const statement = handle_.get();
  const int count = std::min(sqlite3_column_count(statement), static_cast<int>(into.size()));
  for (int column = 0; column < count; ++column) {
    if (!Store(sqlite3_column_value(statement, column), into[column])) RefuseColumn(column);
  }
}

void Statement::RefuseColumn(int column) const {
  throw DatabaseError(std::string("Valor no válido en la columna ") +
                          sqlite3_column_name(handle_.get(), column) + ": " +
                          Quotable(TextOf(sqlite3_column_value(handle_.get(), column))),
                      std::to_string(SQLITE_MISMATCH));
}

void Statement::Reset() { sqlite3_reset(handle_.get()); }

Connection::Connection(const std::string& file, Access access) : handle_(nullptr, sqlite3_close_v2) {
  // It holds for the whole process, and SQLite takes it only before its first connection.
  [[maybe_unused]] static const int sorts_bounded =
      sqlite3_config(SQLITE_CONFIG_PMASZ, kLeastPagesSortedInMemory);
  const int mode = access == Access::Write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(UriOf(file, access).c_str(), &opened,
                                     mode | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  handle_.reset(opened);
  if (result != SQLITE_OK) Fail(opened);

  sqlite3_busy_handler(
      opened, [](void*, int tries) -> int { return WaitWhileBusy(tries); }, nullptr);
  sqlite3_progress_handler(
      opened, kStepsBetweenInterruptChecks, [](void*) -> int { return Interrupted(); }, nullptr);
  constexpr int kPure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  sqlite3_create_function(opened, "UPPER_ES", 1, kPure, nullptr, UpperInSpanish, nullptr, nullptr);
  sqlite3_create_function(opened, "SUM_CENTS", 1, kPure, nullptr, nullptr, AddCents, AnswerCents);
}

void Connection::Create(const Aggregate& aggregate) {
  const int result = sqlite3_create_function(
      handle_.get(), aggregate.name.c_str(), aggregate.amounts + aggregate.texts,
      SQLITE_UTF8 | SQLITE_DETERMINISTIC, const_cast<Aggregate*>(&aggregate), nullptr, AddToGroup, AnswerGroup);
  if (result != SQLITE_OK) Fail(handle_.get());
}

Statement Connection::Prepare(const std::string& text) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(handle_.get(), text.c_str(), -1, &prepared, nullptr) != SQLITE_OK) Fail(handle_.get());
  return Statement(prepared);
}

void Connection::HoldSharedLock() {
  sqlite3_file* books = nullptr;
  sqlite3_file_control(handle_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &books);
  for (int tries = 0;; ++tries) {
    const int result = books->pMethods->xLock(books, SQLITE_LOCK_SHARED);
    if (result == SQLITE_OK) return;
    if (result != SQLITE_BUSY || !WaitWhileBusy(tries))
      throw DatabaseError(sqlite3_errstr(result), std::to_string(result));
  }
}

void Connection::Execute(const std::string& text) {
  for (Statement statement = Prepare(text); statement.Step();) {
  }
}

}  // namespace talverin::sqlite
