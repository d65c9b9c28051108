/*
 * Reads and writes borrowed variables of several types through one text form. Get copies the
 * variable into a Value, which TextOf prints; Set hands the text to Reader, which parses it for
 * the type that the Field points to. A text that does not parse leaves the variable as it was.
 */
#include "platform/runtime/field.h"

#include <charconv>
#include <cmath>
#include <type_traits>

#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

struct TextOf {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(Amount amount) const { return amount.ToText(); }
  std::string operator()(Date date) const { return date.ToText(); }
  std::string operator()(int number) const { return std::to_string(number); }
  std::string operator()(double number) const { return DecimalText(number); }
};

// from_chars stops at the first character it cannot use, so the end is checked too: "12x" is
// refused, as are a leading blank, an overflow, and "inf" or "nan" for a double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  const bool whole_text_read = error == std::errc() && end == text.data() + text.size();
  return whole_text_read && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<bool> ParseFlag(std::string_view text) {
  return text == "0" || text == "1" ? std::optional(text == "1") : std::nullopt;
}

template <class Variable>
bool Store(Variable* variable, const std::optional<Variable>& value) {
  if (value) *variable = *value;
  return value.has_value();
}

struct Reader {
  bool operator()(std::string* variable) const {
    variable->assign(text);
    return true;
  }
  bool operator()(Amount* variable) const { return Store(variable, Amount::Parse(text)); }
  bool operator()(Date* variable) const { return Store(variable, Date::Parse(text)); }
  bool operator()(int* variable) const { return Store(variable, ParseNumber<int>(text)); }
  bool operator()(bool* variable) const { return Store(variable, ParseFlag(text)); }
  bool operator()(double* variable) const { return Store(variable, ParseNumber<double>(text)); }
  // Set turns read-only texts away earlier, but std::visit needs an overload for every
  // alternative.
  bool operator()(const std::string* /*read_only*/) const { return false; }

  std::string_view text;
};

}  // namespace

std::string ToText(const Value& value) { return std::visit(TextOf(), value); }

Value Field::Get() const {
  // Value has no flag alternative, so a bool becomes the int 1 or 0, the two texts that ParseFlag
  // accepts.
  return std::visit([](const auto* variable) { return Value(*variable); }, target_);
}

bool Field::Set(std::string_view text) const {
  // Comes first, since a blank text would otherwise reach Clear and report success without
  // changing anything.
  if (As<const std::string>()) return false;
  // A string takes blanks as they are; for the other types they mean empty.
  if (As<std::string>() || !IsBlank(text)) return std::visit(Reader{text}, target_);
  Clear();
  return true;
}

void Field::Clear() const {
  std::visit(
      []<class Variable>(Variable* variable) {
        // The assignment must be dropped at compile time for the read-only alternative, where it
        // would not compile.
        if constexpr (!std::is_const_v<Variable>) *variable = Variable();
      },
      target_);
}

bool Field::IsEmpty() const {
  // A string of spaces counts as empty, though it differs from the default string that the last
  // line would compare with.
  if (const std::string* text = As<std::string>()) return IsBlank(*text);
  if (const std::string* text = As<const std::string>()) return IsBlank(*text);
  return std::visit([]<class Variable>(const Variable* variable) { return *variable == Variable(); }, target_);
}

}  // namespace talverin
