#include "platform/data/sql.h"

#include "platform/data/table.h"
#include "platform/runtime/failure.h"

namespace talverin {
namespace {

void AppendLiteral(std::string& statement, std::string_view text) {
  statement += '\'';
  for (std::size_t quote; (quote = text.find('\'')) != text.npos; text.remove_prefix(quote + 1)) {
    statement.append(text.substr(0, quote)).append("''");
  }
  statement.append(text).push_back('\'');
}

}  // namespace

std::string FNSQLFMT(std::string_view text) {
  std::string literal;
  AppendLiteral(literal, text);
  return literal;
}

Sql Sql::Trusted(std::string text) {
  Sql sql;
  sql.text_ = std::move(text);
  return sql;
}

void Sql::PutUpToPlaceholder(std::string_view& rest) {
  const std::size_t placeholder = rest.find('?');
  text_ += rest.substr(0, placeholder);
  rest.remove_prefix(placeholder + 1);
}

void Sql::Put(std::string_view text) { AppendLiteral(text_, text); }

Sql ColumnName(std::string_view name) {
  if (!FindQualifiedColumn(name).column) throw Failure("Columna desconocida: " + std::string(name));
  return Sql::Trusted(std::string(name));
}

}  // namespace talverin
