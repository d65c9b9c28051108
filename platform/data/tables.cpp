/*
 * Expands tables.def into a buffer and a description for each table, during static initialization.
 * The macros work in the order of that list: a table opens, its columns and keys are added, and
 * the finished description is returned.
 */
#include "platform/data/tables.h"

#include "platform/runtime/text.h"

namespace talverin {
namespace {

// Must stay above the tables, whose initializers add to it: within one file, these variables are
// initialized from top to bottom.
std::vector<const Table*> all_tables;

template <class Row>
Table EmptyTable(const char* name, Row& buffer) {
  return {.name = name,
          .buffer = &buffer,
          .clone = [](const void* row) -> std::shared_ptr<void> {
            return std::make_shared<Row>(*static_cast<const Row*>(row));
          },
          .copy = [](void* row,
                     const void* source) { *static_cast<Row*>(row) = *static_cast<const Row*>(source); }};
}

template <class Row, auto member>
Field FieldOf(void* row) {
  return static_cast<Row*>(row)->*member;
}

void AddColumn(Table& table, const char* name, Column::Type type, int width, Field (*field)(void*)) {
  table.columns.push_back({name, type, width, field});
}

void AddKey(Table& table, const char* name, const char* parts, bool unique) {
  table.keys.push_back({name, Split(parts, ','), unique});
  // The first key or index listed sets the default order. An index on A,B gives A, B, ROWID, since
  // several rows may share the same A and B.
  if (!table.own_order.empty()) return;
  table.own_order = table.keys.back().parts;
  if (!unique) table.own_order.push_back("ROWID");
}

}  // namespace

#define TABLE(Name, buffer)                      \
  Name buffer;                                   \
  extern const Table k##Name;                    \
  const Table& Name::table() { return k##Name; } \
  const Table k##Name = [] {                           \
    using Row = Name;                                  \
    all_tables.push_back(&k##Name);                    \
    Table table = EmptyTable(#Name, buffer);
#define COLUMN(name, type, width) AddColumn(table, #name, Column::Type::type, width, FieldOf<Row, &Row::name>);
#define TEXT(name, width) COLUMN(name, Text, width)
#define AMOUNT(name) COLUMN(name, Amount, 0)
#define DATE(name) COLUMN(name, Date, 0)
#define INTEGER(name) COLUMN(name, Integer, 0)
#define REAL(name) COLUMN(name, Real, 0)
#define KEY(name, parts) AddKey(table, #name, parts, true);
#define INDEX(name, parts) AddKey(table, #name, parts, false);
// This and the next two change the key added last, so they must follow a KEY or INDEX.
#define CARRYING(columns) table.keys.back().carried = Split(columns, ',');
#define SUMMING(columns) table.keys.back().summed = Split(columns, ',');
#define ONLY_WHERE_CARRIED table.keys.back().only_where_carried = true;
// Holds whether it comes before or after the keys, as AddKey leaves an order that is already set.
#define ORDER_OF_POSTING table.own_order = {"ROWID"};
#define END_TABLE \
  return table;   \
  }               \
  ();
#include "platform/data/tables.def"

CUE a_cue;

const std::vector<const Table*>& Tables() { return all_tables; }

}  // namespace talverin
