#pragma once

#include <memory>
#include <string>

#include "platform/data/aggregate.h"
#include "platform/runtime/field.h"

struct sqlite3;
struct sqlite3_stmt;

/// SQLite's handles with owners, our types, and DatabaseError in place of result codes.
namespace talverin::sqlite {

constexpr std::string_view kBusy = "5", kReadOnly = "8";
constexpr std::string_view kInUse = "IN USE";  ///< Ours: by a writer, while this reader cannot join in.

class Statement {
 public:
  explicit Statement(sqlite3_stmt* prepared);

  /// Parameters count from 1. A text is not copied: it must stay as it is until Reset.
  void BindText(int parameter, const std::string& text);
  void Bind(int parameter, Field field);

  bool Step();
  void Read(const Fields& into) const;
  void Reset();

 private:
  [[noreturn]] void RefuseColumn(int column) const;

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

class Connection {
 public:
  enum class Access {
    Write,
    /// With the locks that any reader takes, and creating nothing beside the file.
    Read,
    /// The file alone, as though nothing could change it: the caller must see to it that nothing does.
    ReadFrozen,
  };

  /// The file must exist.
  Connection(const std::string& file, Access access);

  Statement Prepare(const std::string& text);
  void Execute(const std::string& text);

  /// Lets its statements call the aggregate, which must outlive the connection.
  void Create(const Aggregate& aggregate);

  /// The lock that a reader of a rollback journal takes, until the connection closes. While it is held, a
  /// writer changes the file only through a write-ahead log, and cannot remove the log once it has begun one.
  void HoldSharedLock();

 private:
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace talverin::sqlite
