/*
 * Finds tables and columns by name, and reaches a record's values through the field function of
 * each column. A Record pairs a table's description with the address of one row, so the same
 * methods serve rows of different types.
 */
#include "platform/data/table.h"

#include <utility>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr std::pair<std::string_view, std::string_view> kOtherColumnNames[] = {
    {"CENTROCOSTO", "CCOSTO"}, {"DEPTO", "DPTO"}, {"SUCURSALES", "SUCURSAL"}};

}  // namespace

const Column* Table::FindColumn(std::string_view column_name) const {
  for (const Column& column : columns) {
    if (SameText(column.name, column_name)) return &column;
  }
  // Tried only after the table's own names. DEPTO looks again for DPTO, which is not itself in the
  // left column, so the search ends there.
  for (const auto& [other_name, real_name] : kOtherColumnNames) {
    if (SameText(other_name, column_name)) return FindColumn(real_name);
  }
  return nullptr;
}

const Table* FindTable(std::string_view name) {
  for (const Table* table : Tables()) {
    if (SameText(table->name, name)) return table;
  }
  return nullptr;
}

TableColumn FindQualifiedColumn(std::string_view name) {
  const std::size_t separator = name.find_first_of(".:");
  // Without a separator both pointers are null; with a known table and an unknown column only the
  // second is.
  const Table* table = separator == name.npos ? nullptr : FindTable(name.substr(0, separator));
  return {table, table ? table->FindColumn(name.substr(separator + 1)) : nullptr};
}

Fields Record::AllFields() const {
  Fields fields;
  fields.reserve(table_->columns.size());
  for (const Column& column : table_->columns) fields.push_back((*this)[column]);
  return fields;
}

Fields Record::KeyFields() const {
  Fields fields;
  // Needs a first key made of plain column names, as the answer of FindColumn is dereferenced at
  // once.
  for (const std::string& name : table_->keys.front().parts)
    fields.push_back((*this)[*table_->FindColumn(name)]);
  return fields;
}

void Record::Clear() const {
  for (const Column& column : table_->columns) (*this)[column].Clear();
}

std::string Record::NameOf(Field field) const {
  for (const Column& column : table_->columns) {
    if ((*this)[column] == field) return table_->name + "." + column.name;
  }
  return "";
}

}  // namespace talverin
