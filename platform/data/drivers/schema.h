#pragma once

#include <string>

#include "platform/data/table.h"

namespace talverin {

/// An engine's column definitions: a type, and the default that lets a row be inserted without the column.
struct ColumnTypes {
  const char *text, *number, *integer, *date;
  const char* row_id;  ///< The definition of ROWID, or null where the engine has one of its own.
};

std::string CreateTableStatement(const Table& table, const ColumnTypes& types);
std::string CreateIndexStatement(const Table& table, const Key& key);

/// "COMPANIA,ANO,MES", as declared.
std::string ColumnList(const Table& table);

}  // namespace talverin
