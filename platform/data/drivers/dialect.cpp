/*
 * Rewrites a SELECT, as the reports write it, for one database engine. The text becomes a list of
 * tokens, each with its depth of parentheses, and every pass edits that list in place before it is
 * joined into text again. The passes restore the schema's column names, expand stars, complete the
 * ORDER BY so that ties do not fall at random, and spell functions the engine's way. Depth lets a
 * pass look at the outer statement and ignore subqueries and arguments.
 */
#include "platform/data/drivers/dialect.h"

#include <algorithm>
#include <cctype>

#include "platform/data/database.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

struct Token {
  std::string text;  // A word is in upper case and keeps its table: "SAC.CUENTA", "SAC.*".
  int depth;         // Of parentheses; an opening or a closing one counts as outside.
};

using Tokens = std::vector<Token>;
using Position = Tokens::iterator;
using Words = std::initializer_list<std::string_view>;

[[noreturn]] void Refuse() { throw DatabaseError("Solo se admite una sentencia SELECT", "SQL"); }

// Takes an unsigned char because isalnum is undefined for negative values, which the bytes of
// accented letters can be.
bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; }

std::size_t TokenLength(std::string_view text) {
  const std::size_t word = std::find_if_not(text.begin(), text.end(), IsWordCharacter) - text.begin();
  // A dot counts as part of a word, so "SAC.*" first gives the 4 characters "SAC."; the look back
  // at that dot finds ".*" and adds the star, making 5.
  if (word > 0) return word + text.substr(word - 1).starts_with(".*");
  for (const std::string_view pair : {"<=", ">=", "<>", "!=", "||"}) {
    if (text.starts_with(pair)) return 2;
  }
  // Whatever is not listed is refused, including quotes and semicolons, so values must come as "?"
  // and a second statement cannot follow.
  if (std::string_view("(),*+-/=<>?").find(text.front()) == text.npos) Refuse();
  return 1;
}

Tokens Tokenize(std::string_view text) {
  Tokens tokens;
  int depth = 0;
  for (std::size_t start; (start = text.find_first_not_of(" \t\r\n")) != text.npos;) {
    text.remove_prefix(start);
    const std::string_view token = text.substr(0, TokenLength(text));
    // A closing parenthesis lowers the depth before it is stored and an opening one raises it
    // after, so in "SUM(X)" only X has depth 1.
    depth -= token == ")";
    if (depth < 0) Refuse();
    tokens.push_back({Upper(token), depth});
    depth += token == "(";
    text.remove_prefix(token.size());
  }
  if (depth != 0 || tokens.empty() || tokens.front().text != "SELECT") Refuse();
  return tokens;
}

// The first of the words that lies outside all parentheses.
Position Find(Position from, Position to, Words words) {
  return std::find_if(from, to, [&](const Token& token) {
    return token.depth == 0 && std::find(words.begin(), words.end(), token.text) != words.end();
  });
}

bool Has(Tokens& tokens, Words words) { return Find(tokens.begin(), tokens.end(), words) != tokens.end(); }

// The tables of the SELECT that goes on from the position; none if any of them is not a plain table.
std::vector<const Table*> TablesRead(Position from, Position end) {
  const Position first = Find(from, end, {"FROM"});
  const Position last = Find(first, end, {"WHERE", "GROUP", "ORDER", "UNION", "LIMIT"});
  std::vector<const Table*> tables;
  for (Position at = first; at != last; at = Find(at + 1, last, {",", "JOIN"})) {
    // A subquery in place of a name starts with "(", which is no table, so the whole answer is
    // empty.
    const Table* table = at + 1 == last ? nullptr : FindTable(at[1].text);
    if (!table) return {};
    const Position next = at + 2;
    // A word after the table that does not continue the FROM clause is taken as an alias, as in
    // "FROM SAC S".
    const bool has_alias =
        next != last && Find(next, next + 1, {",", "JOIN", "LEFT", "INNER", "CROSS", "ON"}) != next;
    if (has_alias) return {};
    tables.push_back(table);
  }
  return tables;
}

// Tokenize put every word in upper case; this restores the schema's spelling. A name without a
// table is looked up in SAC only, and words that match nothing stay as they are.
void UseRealColumnNames(Tokens& tokens) {
  for (Token& token : tokens) {
    if (const auto [table, column] = FindQualifiedColumn(token.text); column) {
      token.text = table->name + "." + column->name;
    } else if (const Column* bare = FindTable("SAC")->FindColumn(token.text)) {
      token.text = bare->name;
    }
  }
}

Tokens ColumnsOf(const std::vector<const Table*>& tables) {
  Tokens list;
  for (const Table* table : tables) {
    for (const Column& column : table->columns) {
      if (!list.empty()) list.push_back({",", 0});
      list.push_back({table->name + "." + column.name, 0});
    }
  }
  return list;
}

std::vector<const Table*> TablesOfStar(Position token, Position end) {
  const std::string& text = token->text;
  // Leaves the star of COUNT(*) alone, since it lies at depth 1.
  if (token->depth > 0) return {};
  // A bare star stands for columns only right before FROM; elsewhere it is a multiplication.
  if (text == "*" && token + 1 != end && token[1].text == "FROM") return TablesRead(token, end);
  const Table* table = text.ends_with(".*") ? FindTable(text.substr(0, text.size() - 2)) : nullptr;
  return table ? std::vector{table} : std::vector<const Table*>();
}

void ExpandStars(Tokens& tokens) {
  for (Position at = tokens.begin(); at != tokens.end(); ++at) {
    const Tokens columns = ColumnsOf(TablesOfStar(at, tokens.end()));
    // Erasing and inserting invalidate iterators, so the loop goes on from the one that insert
    // returns. The columns are computed beforehand, while `at` still points to the star.
    if (!columns.empty()) at = tokens.insert(tokens.erase(at), columns.begin(), columns.end());
  }
}

// Numbers the selected items by their outer commas: "A, SUM(B), C" gives 1, 2 and 3, while a comma
// inside a function's arguments adds nothing.
std::vector<std::string> SelectedPositions(Tokens& tokens) {
  const Position from = Find(tokens.begin(), tokens.end(), {"FROM"});
  std::vector<std::string> positions;
  for (Position at = tokens.begin(); at != from; at = Find(at + 1, from, {","})) {
    positions.push_back(std::to_string(positions.size() + 1));
  }
  return positions;
}

bool SelectsAggregate(Tokens& tokens) {
  return std::any_of(tokens.begin(), Find(tokens.begin(), tokens.end(), {"FROM"}), [](const Token& token) {
    return token.text == "SUM" || token.text == "COUNT" || token.text == "MIN" || token.text == "MAX";
  });
}

std::vector<std::string> GroupedColumns(Tokens& tokens) {
  const Position group = Find(tokens.begin(), tokens.end(), {"GROUP"});
  const Position end = Find(group, tokens.end(), {"HAVING", "ORDER", "LIMIT"});
  std::vector<std::string> columns;
  for (Position at = group; at != end; ++at) {
    if (!FindQualifiedColumn(at->text).column) continue;
    // A grouped expression around a column gives up the list, and the caller then orders by
    // position.
    if (at->depth > 0 || (at + 1 != end && at[1].text != ",")) return {};
    columns.push_back(at->text);
  }
  return columns;
}

// Chooses what makes the order of the rows definite. A union or DISTINCT can be ordered only by
// what it selects, so positions serve; a grouped query has one row for each combination of its
// grouped columns; a plain one falls back on its first table's own order.
std::vector<std::string> TieBreakers(Tokens& tokens) {
  if (Has(tokens, {"UNION", "DISTINCT"})) return SelectedPositions(tokens);
  if (Has(tokens, {"GROUP"})) {
    const std::vector<std::string> grouped = GroupedColumns(tokens);
    return grouped.empty() ? SelectedPositions(tokens) : grouped;
  }
  const std::vector<const Table*> tables = TablesRead(tokens.begin(), tokens.end());
  std::vector<std::string> columns;
  // Aggregates without GROUP BY yield a single row, which needs no order.
  if (tables.empty() || SelectsAggregate(tokens)) return columns;
  for (const std::string& column : tables.front()->own_order)
    columns.push_back(tables.front()->name + "." + column);
  return columns;
}

bool IsOrderedBy(Position order, Position end, const std::string& column) {
  for (Position at = order; at != end; at = Find(at + 1, end, {"BY", ","})) {
    // The column must be a whole item of the list: "SAC.A + 1" does not count as ordering by
    // SAC.A.
    if (end - at > 1 && at[1].text == column && (at + 2 == end || at[2].text == ",")) return true;
  }
  return false;
}

// Appends the missing columns after the report's own, which keep their precedence: with tie
// breakers SAC.A and SAC.B, "ORDER BY SAC.A" becomes "ORDER BY SAC.A, SAC.B".
void CompleteOrder(Tokens& tokens) {
  for (const std::string& column : TieBreakers(tokens)) {
    // Searched again for each column because the insertion invalidates the iterators. Without a
    // LIMIT this is the end of the statement.
    const Position limit = Find(tokens.begin(), tokens.end(), {"LIMIT"});
    const Position order = Find(tokens.begin(), limit, {"ORDER"});
    if (order == limit) {
      tokens.insert(limit, {{"ORDER", 0}, {"BY", 0}, {column, 0}});
    } else if (!IsOrderedBy(order, limit, column)) {
      tokens.insert(limit, {{",", 0}, {column, 0}});
    }
  }
}

// The order of a union names the columns of its result, which belong to no table.
void UnqualifyOrderOfUnion(Tokens& tokens) {
  if (!Has(tokens, {"UNION"})) return;
  for (Position at = Find(tokens.begin(), tokens.end(), {"ORDER"}); at != tokens.end(); ++at) {
    if (const Column* column = FindQualifiedColumn(at->text).column) at->text = column->name;
  }
}

void SpellFunctions(Tokens& tokens, const Dialect& dialect) {
  for (Position at = tokens.begin(); at + 1 != tokens.end(); ++at) {
    const auto function = std::find_if(dialect.functions.begin(), dialect.functions.end(),
                                       [&](const Dialect::Function& known) { return known.name == at->text; });
    if (function == dialect.functions.end() || at[1].text != "(") continue;
    // Arguments lie deeper than the name, so the first token back at its depth is the matching
    // parenthesis. Nested calls are reached later by the outer loop.
    const Position closing =
        std::find_if(at + 2, tokens.end(), [&](const Token& token) { return token.depth == at->depth; });
    at->text = function->before;
    at[1].text = "";
    closing->text = function->after;
  }
}

}  // namespace

std::string TranslateSelect(std::string_view shape, const Dialect& dialect) {
  Tokens tokens = Tokenize(shape);
  UseRealColumnNames(tokens);
  ExpandStars(tokens);
  // Needs the real names and the expanded columns, since it compares names and counts positions.
  // Functions are respelled last because the earlier passes recognise them by their original
  // names.
  CompleteOrder(tokens);
  UnqualifyOrderOfUnion(tokens);
  SpellFunctions(tokens, dialect);

  std::string text;
  int parameters = 0;
  for (const Token& token : tokens) {
    // Tokens emptied by SpellFunctions add no space.
    if (!text.empty() && !token.text.empty() && token.text != ",") text += ' ';
    // Parameters are numbered from 1 in the order they are written: with the sign "$", two of them
    // become "$1" and "$2".
    text += token.text == "?" ? dialect.parameter_sign + std::to_string(++parameters) : token.text;
  }
  return text;
}

}  // namespace talverin
