#pragma once

#include <string>
#include <vector>

#include "platform/data/sql.h"
#include "platform/runtime/expression.h"

namespace talverin {

/// A view's filter, or a piece of one, in the filter language (see Expression); never SQL. Like an Sql it is
/// made of fixed text and known field names, and each "?" becomes a literal or another piece; unlike one, it is
/// parsed as it is made, and a value is never read as text, so a text outside the language fails where it is
/// written.
///
///     Filter filter("CPC:COMPANIA = ? AND CPC:ANO = ?", glo.CIAUSR, year);
///     filter.Append(" AND ? <= ?", FieldName(row.CAMPO), row.HASTA);
class Filter {
 public:
  /// Lets every row through.
  Filter() = default;

  template <class... Values>
  explicit Filter(FixedText<sizeof...(Values)> fixed, const Values&... values)
      : Filter(fixed.text, {Piece(values)...}) {}

  /// Goes on from the filter so far, which takes the place of a term before the fixed text.
  template <class... Values>
  Filter& Append(FixedText<sizeof...(Values)> fixed, const Values&... values) {
    return Append(fixed.text, {Piece(values)...});
  }

  /// What the user and the tests see; blanks count.
  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  void clear() { *this = {}; }

  /// Only when not empty.
  const Expression& expression() const { return expression_; }

  /// Its text by name, for reading only.
  Field AsField() const { return Field::ReadOnly(text_); }

 private:
  friend class Order;
  friend Filter FieldName(std::string_view name);

  /// A value or a piece, as text and as the term it stands for.
  struct Term {
    std::string text;
    Expression expression;
  };
  static Term Piece(std::string_view value);
  static Term Piece(int number) { return Piece(std::to_string(number)); }
  static Term Piece(Date date) { return Piece(date.ToText()); }
  static Term Piece(const Filter& piece) { return {piece.text_, piece.expression_}; }

  explicit Filter(Term term) : text_(std::move(term.text)), expression_(std::move(term.expression)) {}
  Filter(std::string_view fixed, const std::vector<Term>& terms);
  Filter& Append(std::string_view fixed, std::vector<Term> terms);

  std::string text_;
  Expression expression_;
};

/// A view's order in the filter language: expressions separated by commas. A comma inside a literal or brackets
/// separates nothing.
class Order {
 public:
  /// Rows come in key order.
  Order() = default;

  template <class... Values>
  explicit Order(FixedText<sizeof...(Values)> fixed, const Values&... values)
      : Order(fixed.text, {Filter::Piece(values)...}) {}

  explicit Order(const Filter& item) { AddToList(item); }

  Order& AddToList(const Filter& item);

  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  void clear() { *this = {}; }

  const std::vector<Expression>& items() const { return items_; }

  /// Its text by name, for reading only.
  Field AsField() const { return Field::ReadOnly(text_); }

 private:
  Order(std::string_view fixed, const std::vector<Filter::Term>& terms);

  std::string text_;
  std::vector<Expression> items_;
};

/// "CUE:Tipo", letter for letter. A name that is no field of a table is a Failure.
Filter FieldName(std::string_view name);

}  // namespace talverin
