#pragma once

#include <string>

#include "platform/data/database.h"

namespace talverin {

/// An engine's column definitions: a type, and the default that lets a row be inserted without the column.
struct ColumnTypes {
  const char *text, *number, *integer, *date;
  const char* row_id;      ///< The definition of ROWID, or null where the engine has one of its own.
  const char* own_row_id;  ///< Where it has, how a table names that one as its column ROWID.
  /// Whether an index holds all the columns that its key carries, after the key; or, as an engine that refuses
  /// a long index entry, only those that sums read, apart from the key.
  enum class Carrying { AllAfterKey, SummedApart } carrying;
};

void CreateTables(Transaction& books, const ColumnTypes& types);

/// Apart from the tables, since it is quicker once their rows are in.
void CreateIndexes(Transaction& books, const ColumnTypes& types);

/// "COMPANIA,ANO,MES", as declared.
std::string ColumnList(const Table& table);

}  // namespace talverin
