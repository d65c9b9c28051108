/*
 * Builds filters and orders as two things side by side: a text to show and a parsed expression.
 * Filled puts each term's text in place of its "?", while the parser gets the fixed text and the
 * terms' expressions, so a value never has to be parsed back.
 */
#include "platform/data/filter.h"

#include "platform/data/table.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// The fixed text with each "?" in turn replaced by the text of a term.
template <class Term>
std::string Filled(std::string_view fixed, const std::vector<Term>& terms) {
  std::string text;
  for (const Term& term : terms) {
    const std::size_t placeholder = fixed.find('?');
    text.append(fixed.substr(0, placeholder)).append(term.text);
    fixed.remove_prefix(placeholder + 1);
  }
  return text.append(fixed);
}

template <class Term>
std::vector<Expression> ExpressionsOf(const std::vector<Term>& terms) {
  std::vector<Expression> expressions;
  for (const Term& term : terms) expressions.push_back(term.expression);
  return expressions;
}

}  // namespace

Filter::Term Filter::Piece(std::string_view value) {
  return {FNSQLFMT(value), {Expression::Kind::Text, std::string(value)}};
}

Filter::Filter(std::string_view fixed, const std::vector<Term>& terms) : text_(Filled(fixed, terms)) {
  // Blanks alone count as no filter, so a later Append starts afresh instead of joining on to
  // nothing.
  if (IsBlank(text_)) {
    text_.clear();
  } else {
    expression_ = Expression::Parse(fixed, ExpressionsOf(terms));
  }
}

Filter& Filter::Append(std::string_view fixed, std::vector<Term> terms) {
  if (empty()) return *this = Filter(fixed, terms);
  // Made before the old filter joins the terms, and stored only after Parse succeeds, so a failure
  // leaves the filter as it was.
  const std::string text = text_ + Filled(fixed, terms);
  // As a single term, "A = 1 OR B = 2" stays together when " AND C = 3" follows.
  terms.insert(terms.begin(), {text_, expression_});
  expression_ = Expression::Parse("?" + std::string(fixed), ExpressionsOf(terms));
  text_ = text;
  return *this;
}

Order::Order(std::string_view fixed, const std::vector<Filter::Term>& terms)
    : text_(Filled(fixed, terms)), items_(Expression::ParseList(fixed, ExpressionsOf(terms))) {}

Order& Order::AddToList(const Filter& item) {
  if (!empty()) text_ += ',';
  text_ += item.text();
  items_.push_back(item.expression());
  return *this;
}

Filter FieldName(std::string_view name) {
  if (!FindQualifiedColumn(name).column) throw Failure("Columna desconocida: " + std::string(name));
  return Filter({std::string(name), {Expression::Kind::Name, std::string(name)}});
}

}  // namespace talverin
