/*
 * Turns the table descriptions of Tables() into CREATE TABLE and CREATE INDEX statements, with the
 * engine's differences taken from ColumnTypes. Both entry points run their statements in the
 * caller's transaction and leave the commit to it. CreateTables must run first, since the indexes
 * name its tables.
 */
#include "platform/data/drivers/schema.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

const char* Definition(Column::Type type, const ColumnTypes& types) {
  switch (type) {
    case Column::Type::Text: return types.text;
    case Column::Type::Date: return types.date;
    case Column::Type::Integer: return types.integer;
    default: return types.number;
  }
}

bool CarriesRowId(const Table& table) {
  return std::ranges::any_of(table.keys,
                             [](const Key& key) { return std::ranges::count(key.carried, "ROWID") > 0; });
}

// Where the engine numbers the rows itself, an index cannot name that number unless the table names it as a
// column. Null where the table has no such column.
const char* RowIdDefinition(const Table& table, const ColumnTypes& types) {
  // Only a table whose own order ends in ROWID gets the column; back() needs that order to have an
  // entry.
  if (table.own_order.back() != "ROWID") return nullptr;
  if (types.row_id) return types.row_id;
  // With a null row_id and AllAfterKey, own_row_id is used only if some key of the table carries
  // ROWID.
  const bool carries_row_id = types.carrying == ColumnTypes::Carrying::AllAfterKey && CarriesRowId(table);
  return carries_row_id ? types.own_row_id : nullptr;
}

std::string CreateTableStatement(const Table& table, const ColumnTypes& types) {
  std::vector<std::string> columns;
  for (const Column& column : table.columns)
    columns.push_back(column.name + " " + Definition(column.type, types));
  if (const char* row_id = RowIdDefinition(table, types)) columns.push_back(std::string("ROWID ") + row_id);
  return "CREATE TABLE " + table.name + " (\n  " + Join(columns, ",\n  ") + "\n)";
}

std::string CreateIndexStatement(const Table& table, const Key& key, const ColumnTypes& types) {
  std::vector<std::string> parts = key.parts;
  const bool all_after_key = types.carrying == ColumnTypes::Carrying::AllAfterKey;
  // Parts A,B that carry C give (A,B,C) here; under SummedApart, with C summed, they give (A,B)
  // INCLUDE (C).
  if (all_after_key) parts.insert(parts.end(), key.carried.begin(), key.carried.end());
  std::string statement = std::string(key.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + key.name +
                          " ON " + table.name + " (" + Join(parts, ",") + ")";
  if (!all_after_key && !key.summed.empty()) statement += " INCLUDE (" + Join(key.summed, ",") + ")";
  return statement;
}

}  // namespace

void CreateTables(Transaction& books, const ColumnTypes& types) {
  for (const Table* table : Tables()) books.Execute(Sql::Trusted(CreateTableStatement(*table, types)));
}

void CreateIndexes(Transaction& books, const ColumnTypes& types) {
  const bool carries = types.carrying == ColumnTypes::Carrying::AllAfterKey;
  for (const Table* table : Tables()) {
    for (const Key& key : table->keys) {
      // A key marked only_where_carried gets no index under SummedApart.
      if (carries || !key.only_where_carried)
        books.Execute(Sql::Trusted(CreateIndexStatement(*table, key, types)));
    }
  }
}

// A ROWID that CreateTableStatement adds by itself is not taken from table.columns, so it is not
// listed here and an insert leaves it to the engine.
std::string ColumnList(const Table& table) {
  std::vector<std::string> names;
  for (const Column& column : table.columns) names.push_back(column.name);
  return Join(names, ",");
}

}  // namespace talverin
