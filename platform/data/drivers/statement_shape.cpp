/*
 * Splits a statement at its quotes: what lies outside goes to the text with a "?" per literal, and
 * each literal's bare value goes to the list in the same order.
 */
#include "platform/data/drivers/statement_shape.h"

#include "platform/data/database.h"

namespace talverin {
namespace {

// Takes everything up to and including the closing quote.
std::string TakeLiteral(std::string_view& rest) {
  std::string literal;
  for (;;) {
    const std::size_t quote = rest.find('\'');
    if (quote == rest.npos) throw DatabaseError("La sentencia tiene un texto sin cerrar", "SQL");
    // Two quotes together are one quote of the value: O''Brien' yields O'Brien, and only the last
    // quote closes it.
    const bool doubled = rest.substr(quote).starts_with("''");
    literal += rest.substr(0, quote + doubled);
    rest.remove_prefix(quote + 1 + doubled);
    if (!doubled) return literal;
  }
}

}  // namespace

StatementShape::StatementShape(std::string_view statement) {
  text.reserve(statement.size());
  for (std::size_t quote; (quote = statement.find('\'')) != statement.npos;) {
    text.append(statement.substr(0, quote)).push_back('?');
    statement.remove_prefix(quote + 1);
    literals.push_back(TakeLiteral(statement));
  }
  text += statement;
}

}  // namespace talverin
