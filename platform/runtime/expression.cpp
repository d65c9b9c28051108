/*
 * Parses the small language of filters, orders and break keys into a tree, and evaluates that tree
 * to text. Parser descends one method per precedence level: AND binds loosest, then a comparison,
 * then "&", then single terms. Evaluator walks the tree and asks the caller's resolver for each
 * name it reaches. Values pass between nodes as strings and become numbers only where a comparison
 * or a condition needs them.
 */
#include "platform/runtime/expression.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

using Kind = Expression::Kind;

// Bounds the parser's recursion, so that a long run of parentheses ends in a Failure instead of
// exhausting the stack.
constexpr int kDeepestNesting = 64;

// The colon makes SAC:MES one word and the point does the same for 12.5. The parameter is unsigned
// because isalnum is undefined for negative values other than EOF.
bool IsWordCharacter(unsigned char c) { return std::isalnum(c) || c == '_' || c == ':' || c == '.'; }

// Consumes rest_ from the front, and each Take method skips blanks first. It holds views of the
// text and the holes, so both must outlive it.
class Parser {
 public:
  Parser(std::string_view text, std::span<const Expression> holes) : whole_(text), rest_(text), holes_(holes) {}

  Expression ParseAll() {
    Expression expression = ParseConjunction();
    ExpectEnd();
    return expression;
  }

  // A comma promises another expression, so a trailing one is a Failure.
  std::vector<Expression> ParseList() {
    std::vector<Expression> items;
    if (IsBlank(whole_)) return items;
    do {
      items.push_back(ParseConjunction());
    } while (Take(","));
    ExpectEnd();
    return items;
  }

 private:
  Expression ParseConjunction() {
    // The outermost expression counts as one level, and each parenthesis, UPPER( or CLIP( inside
    // it adds another. A failure abandons the parser, so depth_ needs no restoring then.
    Expect(++depth_ <= kDeepestNesting);
    Expression all{.kind = Kind::And};
    do {
      Expression condition = ParseComparison();
      // A condition that is itself a conjunction adds its own conditions, so that pieces joined by AND stay one
      // list.
      if (condition.kind == Kind::And) {
        std::move(condition.operands.begin(), condition.operands.end(), std::back_inserter(all.operands));
      } else {
        all.operands.push_back(std::move(condition));
      }
    } while (TakeKeyword("AND"));
    --depth_;
    return Collapsed(std::move(all));
  }

  Expression ParseComparison() {
    Expression left = ParseConcatenation();
    // The longer symbols come first; otherwise "<=" would be taken as "<" and leave a stray "=".
    for (const char* symbol : {"<=", ">=", "<>", "=", "<", ">"}) {
      // Takes one comparison at most: in a = b = c the second "=" is left over and refused by the
      // caller. The braces guarantee that the left side is moved before the right one is parsed.
      if (Take(symbol)) return {Kind::Comparison, symbol, {std::move(left), ParseConcatenation()}};
    }
    return left;
  }

  Expression ParseConcatenation() {
    Expression joined{.kind = Kind::Concatenation};
    do {
      joined.operands.push_back(ParseTerm());
    } while (Take("&"));
    return Collapsed(std::move(joined));
  }

  Expression ParseTerm() {
    if (Take("?")) {
      Expect(next_hole_ < holes_.size());
      // The hole goes in as a finished tree, so quotes or operators in its text cannot change how
      // the rest is parsed.
      return holes_[next_hole_++];
    }
    if (Take("'")) return {Kind::Text, TakeLiteral()};
    // Tried before names, so a bare UPPER or CLIP without its parenthesis is a Failure and not a
    // name.
    if (TakeKeyword("UPPER")) return {Kind::Upper, "", {ParseParenthesised()}};
    if (TakeKeyword("CLIP")) return {Kind::Clip, "", {ParseParenthesised()}};
    const std::string_view word = NextWord();
    // No word starts here, so only a parenthesis can follow; a text that ends too early also fails
    // at this point.
    if (word.empty()) return ParseParenthesised();
    rest_.remove_prefix(word.size());
    const bool is_number = word.find_first_not_of("0123456789.") == word.npos;
    return {is_number ? Kind::Number : Kind::Name, std::string(word)};
  }

  Expression ParseParenthesised() {
    Expect(Take("("));
    Expression inner = ParseConjunction();
    Expect(Take(")"));
    return inner;
  }

  // Starts just after the opening quote. For 'd''or' it takes d, sees a second quote, adds one
  // quote and goes on to give d'or.
  std::string TakeLiteral() {
    std::string literal;
    for (;;) {
      const std::size_t quote = rest_.find('\'');
      Expect(quote != rest_.npos);
      literal += rest_.substr(0, quote);
      rest_.remove_prefix(quote + 1);
      if (!rest_.starts_with('\'')) return literal;
      literal += '\'';
      rest_.remove_prefix(1);
    }
  }

  // Drops a list node that has a single operand, so that a lone term keeps its own kind, which
  // Compare looks at to choose between numbers and text.
  static Expression Collapsed(Expression list) {
    return std::move(list.operands.size() == 1 ? list.operands.front() : list);
  }

  std::string_view NextWord() {
    SkipBlanks();
    return rest_.substr(0, std::find_if_not(rest_.begin(), rest_.end(), IsWordCharacter) - rest_.begin());
  }

  // Compares the whole next word, so a name such as ANDES is not mistaken for AND.
  bool TakeKeyword(std::string_view keyword) {
    if (!SameText(NextWord(), keyword)) return false;
    rest_.remove_prefix(keyword.size());
    return true;
  }

  bool Take(std::string_view symbol) {
    SkipBlanks();
    if (!rest_.starts_with(symbol)) return false;
    rest_.remove_prefix(symbol.size());
    return true;
  }

  void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size())); }

  void ExpectEnd() {
    SkipBlanks();
    // A hole left unused is as much an error as text left unread.
    Expect(rest_.empty() && next_hole_ == holes_.size());
  }

  void Expect(bool well_formed) const {
    if (!well_formed) throw Failure("Expresión no válida: " + Quotable(whole_));
  }

  std::string_view whole_;
  std::string_view rest_;
  std::span<const Expression> holes_;
  std::size_t next_hole_ = 0;
  int depth_ = 0;
};

// Expects the operand counts that Parser produces: one for Upper and Clip, two for Comparison. A
// tree built by hand must keep to them.
class Evaluator {
 public:
  explicit Evaluator(const NameResolver& resolve) : resolve_(resolve) {}

  std::string operator()(const Expression& expression) const {
    const std::vector<Expression>& operands = expression.operands;
    switch (expression.kind) {
      case Kind::Name: return Resolve(expression.text).Text();
      case Kind::Upper: return Upper((*this)(operands[0]));
      case Kind::Clip: return Clip((*this)(operands[0]));
      case Kind::Concatenation: return Concatenate(operands);
      case Kind::Comparison: return Compare(operands[0], expression.text, operands[1]) ? "1" : "0";
      case Kind::And: return AllHold(operands) ? "1" : "0";
      default: return expression.text;
    }
  }

 private:
  Field Resolve(const std::string& name) const {
    const std::optional<Field> field = resolve_(name);
    if (!field) throw Failure("Nombre desconocido en una expresión: " + Quotable(name));
    return *field;
  }

  std::string Concatenate(const std::vector<Expression>& operands) const {
    std::string joined;
    for (const Expression& operand : operands) joined += (*this)(operand);
    return joined;
  }

  bool AllHold(const std::vector<Expression>& conditions) const {
    // Stops at the first condition that gives zero, so an unknown name in a later one goes
    // unreported.
    return std::all_of(conditions.begin(), conditions.end(),
                       [this](const Expression& condition) { return ToNumber((*this)(condition)) != 0; });
  }

  bool IsNumeric(const Expression& expression) const {
    return expression.kind == Kind::Number ||
           (expression.kind == Kind::Name && !Resolve(expression.text).As<std::string>());
  }

  // Set leaves the zero in place when the text is no number, and a blank text also gives zero.
  double NumberOf(const Expression& expression) const {
    double number = 0;
    Field(number).Set((*this)(expression));
    return number;
  }

  // One numeric side makes the whole comparison numeric: '07' = 7 holds, while '07' = '7' compares
  // texts and does not. A concatenation does not count as numeric, even when it joins numbers.
  bool Compare(const Expression& left, const std::string& symbol, const Expression& right) const {
    const std::partial_ordering order = IsNumeric(left) || IsNumeric(right) ? NumberOf(left) <=> NumberOf(right)
                                                                            : (*this)(left) <=> (*this)(right);
    // An unordered result would come out as "=", but Field::Set refuses NaN, so none arises.
    const char outcome = order < 0 ? '<' : order > 0 ? '>' : '=';
    // The symbol's characters are the outcomes it accepts: "<>" contains "<" and ">", but not "=".
    return symbol.find(outcome) != symbol.npos;
  }

  const NameResolver& resolve_;
};

}  // namespace

Expression Expression::Parse(std::string_view text, std::span<const Expression> holes) {
  return Parser(text, holes).ParseAll();
}

std::vector<Expression> Expression::ParseList(std::string_view text, std::span<const Expression> holes) {
  return Parser(text, holes).ParseList();
}

std::string Evaluate(const Expression& expression, const NameResolver& resolve) {
  return Evaluator(resolve)(expression);
}

}  // namespace talverin
