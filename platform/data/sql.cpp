/*
 * Builds SQL text by filling the placeholders of fixed text with quoted literals or with pieces
 * that are already SQL.
 */
#include "platform/data/sql.h"

#include "platform/data/table.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {

std::string FNSQLFMT(std::string_view text) {
  std::string literal = "'";
  // Each quote is doubled: O'Neil becomes 'O''Neil', and an empty text becomes ''.
  for (std::size_t quote; (quote = text.find('\'')) != text.npos; text.remove_prefix(quote + 1)) {
    literal.append(text.substr(0, quote)).append("''");
  }
  literal.append(text).push_back('\'');
  return literal;
}

Sql Sql::Trusted(std::string text) {
  Sql sql;
  sql.text_ = std::move(text);
  return sql;
}

void Sql::PutUpToPlaceholder(std::string_view& rest) {
  // FixedText has counted the placeholders against the values, so one is found on each call.
  const std::size_t placeholder = rest.find('?');
  text_ += rest.substr(0, placeholder);
  rest.remove_prefix(placeholder + 1);
}

void Sql::Put(std::string_view text) { text_ += FNSQLFMT(text); }

Sql ColumnName(std::string_view name) {
  // FindQualifiedColumn also takes a colon, which would go into the statement as written.
  if (name.find(':') != name.npos || !FindQualifiedColumn(name).column)
    throw Failure("Columna desconocida: " + std::string(name));
  return Sql::Trusted(std::string(name));
}

std::string ColumnNameOfField(std::string_view field) { return Replace(field, ":", "."); }

}  // namespace talverin
