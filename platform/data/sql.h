#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/runtime/field.h"

namespace talverin {

/// The text as a literal that cannot change the statement or filter it is put in.
std::string FNSQLFMT(std::string_view text);

/// A text known when the program is compiled, with one "?" for each value that goes with it.
template <std::size_t value_count>
struct FixedText {
  consteval FixedText(const char* fixed) : text(fixed) {
    if (std::count(text.begin(), text.end(), '?') != value_count) throw "one value for each '?'";
  }

  std::string_view text;
};

/// An SQL statement, or a piece of one; a view's filter is a Filter. It is made of fixed text and known column
/// names only, and each "?" becomes a literal, or another piece.
///
///     Sql sql("SELECT * FROM SAC WHERE SAC.COMPANIA = ?", glo.CIAUSR);
///     sql.Append(" AND ? >= ?", ColumnName("SAC.UBICACION"), row.DESDE);
class Sql {
 public:
  Sql() = default;

  template <class... Values>
  explicit Sql(FixedText<sizeof...(Values)> fixed, const Values&... values) {
    Append(fixed, values...);
  }

  /// For text that comes from the tables' own declarations or from a parsed expression; never from a user.
  static Sql Trusted(std::string text);

  template <class... Values>
  Sql& Append(FixedText<sizeof...(Values)> fixed, const Values&... values) {
    std::string_view rest = fixed.text;
    ((PutUpToPlaceholder(rest), Put(values)), ...);
    text_ += rest;
    return *this;
  }

  /// Adds an item to a list separated by commas, such as an order.
  Sql& AddToList(const Sql& item) { return empty() ? Append("?", item) : Append(",?", item); }

  const std::string& text() const { return text_; }
  bool empty() const { return text_.empty(); }
  void clear() { text_.clear(); }

  /// Lets the host hand over a whole statement of its own.
  Field AsField() { return text_; }

 private:
  void PutUpToPlaceholder(std::string_view& rest);
  void Put(std::string_view text);
  void Put(int number) { Put(std::to_string(number)); }
  void Put(Date date) { Put(date.ToText()); }
  void Put(const Sql& piece) { text_ += piece.text_; }

  std::string text_;
};

/// "SAC.CENTROCOSTO", letter for letter. A name that is no column of a table, or that is written as a field of
/// the filter language ("CUE:Tipo"), is a Failure.
Sql ColumnName(std::string_view name);

/// The name of the column that a field's name stands for: "SAC:AREA" is "SAC.AREA".
std::string ColumnNameOfField(std::string_view field);

}  // namespace talverin
