#pragma once

#include <string>

#include "platform/data/drivers/sqlite_connection.h"

/// How a report's reader joins the programs that post to SQLite books.
namespace talverin::sqlite {

/// The books' own file, through every symbolic link, for SQLite keeps the log, its index and the journal
/// beside that file whatever name a writer opened it by. A Failure that begins with `refusal` unless it is a
/// plain file that this account may read; nothing is opened before that is known, so a pipe is never waited on.
std::string RealFileOf(const std::string& name, const std::string& refusal);

enum class Sharing {
  /// A reader who may write beside the books, or any reader of a rollback journal: SQLite's own locks.
  AsAnyProgram,
  /// A reader who may not write beside them, through the log and its index that a writer keeps.
  ThroughTheLog,
  /// The same reader while no writer keeps a log: the file alone, which ConfirmSnapshot must find unmoved.
  FileAlone,
};

struct ReadConnection {
  Connection connection;
  Sharing sharing;
};

/// A DatabaseError of code kInUse when this account cannot read the books at one moment; the message says why.
ReadConnection ConnectToRead(const std::string& real_file);

/// Whether a writer has begun a log since ConnectToRead chose the file alone.
bool HasLog(const std::string& real_file);

}  // namespace talverin::sqlite
