#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/field.h"

namespace talverin {

struct Column {
  enum class Type { Text, Amount, Date, Integer, Real };

  std::string name;
  Type type;
  int width;  ///< Of a text; 0 for the other types.
  Field (*field)(void* record);
};

struct Key {
  std::string name;
  std::vector<std::string> parts;  ///< Column names, or expressions in parentheses.
  bool unique;
  /// Columns that the index holds after its parts where the engine allows it, so that a statement which reads
  /// nothing else never visits the rows themselves, wherever they lie in the file.
  std::vector<std::string> carried;
  /// Those of them that a sum by the key reads. No line holds them long, so that an engine which refuses a long
  /// index entry holds them too.
  std::vector<std::string> summed;
  /// The index serves only where it holds what it carries: an engine that cannot is not given it.
  bool only_where_carried = false;
};

struct Table {
  /// In any letter case, and also by the names that the classification pickers use. Null when there is none.
  const Column* FindColumn(std::string_view column_name) const;

  std::string name;
  std::vector<Column> columns;
  std::vector<Key> keys;

  /// The columns that order its rows when nobody asks for an order. They end in ROWID, the order of insertion,
  /// unless they are a unique key.
  std::vector<std::string> own_order;

  void* buffer;  ///< Its record buffer, such as `sac`.
  std::shared_ptr<void> (*clone)(const void* record);
  void (*copy)(void* record, const void* source);
};

const std::vector<const Table*>& Tables();
const Table* FindTable(std::string_view name);

struct TableColumn {
  const Table* table = nullptr;
  const Column* column = nullptr;
};

/// Resolves "SAC.CUENTA" or "Sac:Cuenta". The column is null when there is no such name.
TableColumn FindQualifiedColumn(std::string_view name);

/// The record of any table, by reference.
class Record {
 public:
  template <class Row>
  requires requires { Row::table(); }
  Record(Row& row) : table_(&Row::table()), data_(&row) {}
  explicit Record(const Table& table) : table_(&table), data_(table.buffer) {}

  const Table& table() const { return *table_; }
  Field operator[](const Column& column) const { return column.field(data_); }
  Fields AllFields() const;
  Fields KeyFields() const;  ///< Of the table's first key.
  void Clear() const;

  /// A copy of the values, to put back with Restore.
  std::shared_ptr<void> Save() const { return table_->clone(data_); }
  void Restore(const std::shared_ptr<void>& saved) const { table_->copy(data_, saved.get()); }

  /// "SAC.CUENTA" for the field `sac.CUENTA`; empty for a variable that is not one of this record's.
  std::string NameOf(Field field) const;

 private:
  const Table* table_;
  void* data_;
};

}  // namespace talverin
