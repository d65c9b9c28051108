#include "platform/data/drivers/sqlite_books.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/data/drivers/dialect.h"
#include "platform/data/drivers/schema.h"
#include "platform/data/drivers/sqlite_connection.h"
#include "platform/data/drivers/statement_shape.h"
#include "platform/runtime/guarded_file.h"
#include "platform/runtime/pending_file.h"
#include "platform/runtime/text.h"

namespace talverin::sqlite {
namespace {

// Without the cast, a length is less than any text it is compared with.
const Dialect kDialect{.functions = {{"LEN", "CAST(LENGTH(", ") AS INTEGER)"},
                                     {"SUM", "SUM_CENTS(", ")"},
                                     {"UPPER", "UPPER_ES(", ")"}},
                       .parameter_sign = '?'};

constexpr ColumnTypes kColumnTypes{.text = "TEXT NOT NULL DEFAULT ''",
                                   .number = "REAL NOT NULL DEFAULT 0",
                                   .integer = "INTEGER NOT NULL DEFAULT 0",
                                   .date = "TEXT NOT NULL DEFAULT ''",
                                   .row_id = nullptr,
                                   .indexes_carry = true};

std::string SystemAccount() {
  const passwd* account = getpwuid(geteuid());
  return account ? account->pw_name : std::to_string(geteuid());
}

// Borrows a prepared statement, and gives it back when its rows are no longer wanted.
class PooledCursor : public Cursor {
 public:
  PooledCursor(std::vector<Statement>& idle, int& open_cursors, std::vector<std::string> literals)
      : idle_(idle),
        open_cursors_(open_cursors),
        statement_(std::move(idle.back())),
        literals_(std::move(literals)) {
    idle_.pop_back();
    ++open_cursors_;
    int parameter = 0;
    for (const std::string& literal : literals_) statement_.BindText(++parameter, literal);
  }

  ~PooledCursor() override {
    statement_.Reset();
    idle_.push_back(std::move(statement_));
    --open_cursors_;
  }

  bool Next(const Fields& into) override {
    if (!statement_.Step()) return false;
    statement_.Read(into);
    return true;
  }

 private:
  std::vector<Statement>& idle_;
  int& open_cursors_;
  Statement statement_;
  std::vector<std::string> literals_;
};

bool Exists(const std::string& file) { return access(file.c_str(), F_OK) == 0; }

bool CanWriteBeside(const std::string& file) {
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  return access(file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

// Where another program writes to the books, or a writer of a rollback journal stopped half way.
bool HasCompanions(const std::string& file) { return Exists(file + "-wal") || Exists(file + "-journal"); }

// As the file's header says; a header that cannot be read is left for SQLite to refuse.
bool HasWriteAheadLog(const std::string& file) {
  constexpr std::streamoff kWriteVersion = 18;
  std::ifstream books(file, std::ios::binary);
  books.seekg(kWriteVersion);
  return books.get() != 1;
}

/// A reader who may write beside the books shares them as any other program does, and so does any reader of
/// books with a rollback journal, which needs nothing but locks on the file. A reader of a write-ahead log who
/// may not write beside it reads the file alone, under a lock that keeps any change out of it, while no other
/// program has it open to write; `frozen` then says that ConfirmSnapshot must check that no writer began a log
/// meanwhile.
Connection ConnectToRead(const std::string& file, bool& frozen) {
  frozen = false;
  if (CanWriteBeside(file)) {
    Connection shared(file, Connection::Access::Write);
    shared.Execute("PRAGMA query_only = 1");
    return shared;
  }
  if (!HasWriteAheadLog(file)) return Connection(file, Connection::Access::Read);
  if (!HasCompanions(file)) {
    Connection alone(file, Connection::Access::ReadFrozen);
    alone.HoldSharedLock();
    frozen = !HasCompanions(file);
    if (frozen) return alone;
  }
  // SQLite's index of the log, which this reader cannot write to, lets it see half a posting.
  throw DatabaseError(
      "otro programa los tiene abiertos y puede estar registrando en ellos; esta cuenta, que no puede "
      "escribir en ellos o en su carpeta, no puede entretanto leerlos en un solo momento. Vuelva a "
      "intentarlo cuando los cierre",
      std::string(kInUse));
}

class Reader : public Database {
 public:
  explicit Reader(std::string file) : guarded_(file), file_(std::move(file)) { Connect(); }

  std::unique_ptr<Cursor> Query(const Sql& select) override {
    StatementShape shape(select.text());
    std::vector<Statement>& idle = idle_by_shape_[shape.text];
    if (idle.empty()) idle.push_back(connection_->Prepare(TranslateSelect(shape.text, kDialect)));
    return std::make_unique<PooledCursor>(idle, open_cursors_, std::move(shape.literals));
  }

  // A frozen connection would not see what the writer who has begun since puts in the log.
  void BeginSnapshot() override {
    if (frozen_ && open_cursors_ == 0 && HasMoved()) Connect();
    connection_->Execute("BEGIN");
  }

  void ConfirmSnapshot() override {
    if (!frozen_ || !HasMoved()) return;
    throw DatabaseError(
        "Los libros cambiaron mientras se leían; como esta cuenta no puede escribir en ellos o en su "
        "carpeta, no había cómo leerlos en un solo momento. Vuelva a ejecutar el informe",
        std::string(kBusy));
  }

  void EndSnapshot() noexcept override {
    try {
      connection_->Execute("ROLLBACK");
    } catch (const DatabaseError&) {
      // Some errors end the transaction by themselves, and were reported when they happened.
    }
  }

  std::string User() override { return SystemAccount(); }

 private:
  void Connect() {
    idle_by_shape_.clear();
    connection_.reset();
    connection_.emplace(ConnectToRead(file_, frozen_));
    connection_->Execute("PRAGMA cache_size = -32000");
    connection_->Execute("SELECT COUNT(*) FROM USU");
  }

  bool HasMoved() const { return Exists(file_ + "-wal"); }

  const GuardedFile guarded_;
  std::string file_;
  std::optional<Connection> connection_;
  bool frozen_ = false;
  std::unordered_map<std::string, std::vector<Statement>> idle_by_shape_;
  int open_cursors_ = 0;
};

class Writer : public Transaction {
 public:
  explicit Writer(Connection connection) : connection_(std::move(connection)) {
    connection_.Execute("BEGIN IMMEDIATE");
  }

  void Insert(Record record) override {
    Statement& insert = InsertInto(record.table());
    insert.Reset();
    int parameter = 0;
    for (const Column& column : record.table().columns) insert.Bind(++parameter, record[column]);
    insert.Step();
  }

  void Execute(const Sql& statement) override { connection_.Execute(statement.text()); }
  void Commit() override { connection_.Execute("COMMIT"); }

 private:
  Statement& InsertInto(const Table& table) {
    if (const auto known = inserts_.find(&table); known != inserts_.end()) return known->second;
    const std::string values = Join(std::vector<std::string>(table.columns.size(), "?"), ",");
    const std::string text =
        "INSERT INTO " + table.name + " (" + ColumnList(table) + ") VALUES (" + values + ")";
    return inserts_.emplace(&table, connection_.Prepare(text)).first->second;
  }

  Connection connection_;
  std::map<const Table*, Statement> inserts_;
};

void Populate(const std::string& empty_file, const BooksFiller& fill) {
  Connection connection(empty_file, Connection::Access::Write);
  // A ledger jumps about the movements, and larger pages make each jump shorter.
  connection.Execute("PRAGMA page_size = 16384");
  // A failure discards the whole file, so there is nothing to roll back to.
  connection.Execute("PRAGMA journal_mode = OFF");
  Writer writer(std::move(connection));
  CreateTables(writer, kColumnTypes);
  fill(writer, SystemAccount());
  CreateIndexes(writer, kColumnTypes);
  writer.Commit();
  // With a write-ahead log, a report's snapshot keeps nobody from posting.
  writer.Execute(Sql("PRAGMA journal_mode = WAL"));
}

}  // namespace

std::unique_ptr<Database> OpenBooks(const std::string& file) {
  const std::string refusal = "No se pudieron abrir los libros " + file;
  if (access(file.c_str(), R_OK) != 0) throw SystemFailure(refusal);
  try {
    return std::make_unique<Reader>(file);
  } catch (const DatabaseError& error) {
    if (error.code == kBusy)
      throw Failure(refusal + ": otro programa los tiene bloqueados; vuelva a intentarlo");
    if (error.code == kInUse) throw Failure(refusal + ": " + error.what());
    if (error.code == kReadOnly)
      throw Failure(
          refusal +
          ": un programa que escribía en ellos se detuvo a medias, y solo una cuenta que pueda escribir "
          "en ellos y en su carpeta puede deshacer lo que dejó; ábralos primero con una de ellas");
    throw Failure(refusal + ": el archivo está dañado, no es de Talverin o no se puede leer (" + error.what() +
                  ")");
  }
}

std::unique_ptr<Transaction> BeginTransactionOn(const std::string& file) {
  return std::make_unique<Writer>(Connection(file, Connection::Access::Write));
}

void CreateBooks(const std::string& file, const BooksFiller& fill) {
  if (access(file.c_str(), F_OK) == 0) throw Failure("Los libros " + file + " ya existen");
  PendingFile pending(file);
  pending.Close();
  try {
    Populate(pending.working_path(), fill);
  } catch (const DatabaseError& error) {
    CheckInterrupt();
    throw Failure("No se pudieron crear los libros " + file + ": " + error.what());
  }
  pending.Commit();
}

}  // namespace talverin::sqlite
