/*
 * Rounds decimal text digit by digit, and prints doubles without an exponent. Parse splits the
 * text at its point, pads or cuts the decimals, and carries a rounding step through the joined
 * digits.
 */
#include "platform/runtime/decimal.h"

#include <algorithm>
#include <charconv>

namespace talverin {
namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Carries from the right: 129 becomes 130, and 999 grows to 1000.
void AddOne(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text, int places) {
  const bool minus = text.starts_with('-');
  text.remove_prefix(minus);
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  // Either side of the point may be missing, as in ".5" or "5.", but not both.
  if ((whole.empty() && fraction.empty()) || !AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;

  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  const std::string_view kept = fraction.substr(0, places);
  Decimal number{.digits = std::string(whole.empty() ? "0" : whole)};
  number.digits.append(kept).append(places - kept.size(), '0');
  // The first dropped digit decides, so halves round away from zero: "-1234.567" to two places
  // gives 123456, then 123457.
  if (fraction.size() > kept.size() && fraction[places] >= '5') AddOne(number.digits);
  // Tested after rounding, so that "-0.004" to two places has no sign.
  number.negative = minus && !number.IsZero();
  return number;
}

std::string DecimalText(double number) {
  char text[400];  // The smallest double has 324 decimals.
  return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

}  // namespace talverin
