#include "platform/data/drivers/sqlite_books.h"

#include <pwd.h>
#include <unistd.h>

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

#include "platform/data/drivers/dialect.h"
#include "platform/data/drivers/schema.h"
#include "platform/data/drivers/sqlite_connection.h"
#include "platform/data/drivers/sqlite_reading.h"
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
                                   .own_row_id = "INTEGER PRIMARY KEY",
                                   .carrying = ColumnTypes::Carrying::AllAfterKey};

// A report reads most pages once, in the order of an index, and the kernel keeps the file's pages for the next
// read anyway: a larger cache only held more of the books the larger they were, and let each sort hold as much.
constexpr int kCacheKibibytes = 2048;

std::string SystemAccount() {
  const passwd* account = getpwuid(geteuid());
  return account ? account->pw_name : std::to_string(geteuid());
}

// Borrows a prepared statement, and gives it back when its rows are no longer wanted; then tells its owner.
class PooledCursor : public Cursor {
 public:
  PooledCursor(std::vector<Statement>& idle, std::vector<std::string> literals, std::function<void()> closed)
      : idle_(idle),
        statement_(std::move(idle.back())),
        literals_(std::move(literals)),
        closed_(std::move(closed)) {
    idle_.pop_back();
    int parameter = 0;
    for (const std::string& literal : literals_) statement_.BindText(++parameter, literal);
  }

  ~PooledCursor() override {
    statement_.Reset();
    idle_.push_back(std::move(statement_));
    closed_();
  }

  bool Next(const Fields& into) override {
    if (!statement_.Step()) return false;
    statement_.Read(into);
    return true;
  }

 private:
  std::vector<Statement>& idle_;
  Statement statement_;
  std::vector<std::string> literals_;
  std::function<void()> closed_;
};

class Reader : public Database {
 public:
  Reader(std::string name, std::string file) : guarded_(file), name_(std::move(name)), file_(std::move(file)) {
    Connect();
    LetGoIfIdle();
  }

  std::unique_ptr<Cursor> Query(const Sql& select) override {
    if (!connection_) Connect();
    StatementShape shape(select.text());
    std::vector<Statement>& idle = idle_by_shape_[shape.text];
    if (idle.empty()) idle.push_back(connection_->Prepare(TranslateSelect(shape.text, kDialect)));
    ++open_cursors_;
    return std::make_unique<PooledCursor>(idle, std::move(shape.literals), [this] {
      --open_cursors_;
      LetGoIfIdle();
    });
  }

  void BeginSnapshot() override {
    try {
      if (!connection_) Connect();
    } catch (const DatabaseError& error) {
      throw Failure("No se pudieron leer los libros " + name_ + ": " + error.what());
    }
    connection_->Execute("BEGIN");
    in_snapshot_ = true;
  }

  void ConfirmSnapshot() override {
    if (sharing_ != Sharing::FileAlone || !HasLog(file_)) return;
    throw DatabaseError(
        "Los libros cambiaron mientras se leían: otro programa los abrió para registrar en ellos, y esta "
        "cuenta, que no puede escribir en ellos ni en su carpeta, leía el archivo solo. Vuelva a intentarlo, "
        "o pida permiso para escribir en ellos y en su carpeta",
        std::string(kBusy));
  }

  void EndSnapshot() noexcept override {
    in_snapshot_ = false;
    try {
      connection_->Execute("ROLLBACK");
    } catch (const DatabaseError&) {
      // Some errors end the transaction by themselves, and were reported when they happened.
    }
    LetGoIfIdle();
  }

  std::string User() override { return SystemAccount(); }

  bool HasIndex(std::string_view name) override {
    double found = 0;
    Query(Sql("SELECT COUNT(*) FROM sqlite_schema WHERE type = 'index' AND name = ?", name))->Next({found});
    return found > 0;
  }

  bool Offer(const Aggregate& aggregate) override {
    for (const Aggregate& known : offered_) {
      if (known.name == aggregate.name) return true;
    }
    offered_.push_back(aggregate);
    if (connection_) connection_->Create(offered_.back());
    return true;
  }

 private:
  void Connect() {
    idle_by_shape_.clear();
    connection_.reset();
    ReadConnection joined = ConnectToRead(file_);
    connection_.emplace(std::move(joined.connection));
    sharing_ = joined.sharing;
    connection_->Execute("PRAGMA cache_size = -" + std::to_string(kCacheKibibytes));
    connection_->Execute("SELECT COUNT(*) FROM USU");
    for (const Aggregate& aggregate : offered_) connection_->Create(aggregate);
  }

  // A reader who may not write beside books kept with a log holds them only while it reads: held longer, its
  // lock would keep a writer who closes the books from folding its log into them and removing it. Each read
  // then sees the books afresh.
  void LetGoIfIdle() noexcept {
    if (sharing_ == Sharing::AsAnyProgram || in_snapshot_ || open_cursors_ > 0) return;
    idle_by_shape_.clear();
    connection_.reset();
  }

  const GuardedFile guarded_;
  std::string name_, file_;
  std::list<Aggregate> offered_;  ///< Where the connection finds them, so it is closed first.
  std::optional<Connection> connection_;
  Sharing sharing_ = Sharing::AsAnyProgram;
  bool in_snapshot_ = false;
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

std::unique_ptr<Database> OpenBooks(const std::string& name) {
  const std::string refusal = "No se pudieron abrir los libros " + name;
  try {
    return std::make_unique<Reader>(name, RealFileOf(name, refusal));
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
