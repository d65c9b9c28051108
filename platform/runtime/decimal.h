#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace talverin {

/// A number as its decimal digits, so that rounding never depends on a binary fraction.
struct Decimal {
  /// Reads "-1234.567" and rounds it to `places` decimals, on its digits as `DivideRounded` does on a number.
  static std::optional<Decimal> Parse(std::string_view text, int places);

  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

  bool negative = false;  ///< Never for zero.
  std::string digits;     ///< At least one whole digit, then the decimals, with no point between.
};

/// The shortest text without an exponent that reads back as the same double.
std::string DecimalText(double number);

}  // namespace talverin
