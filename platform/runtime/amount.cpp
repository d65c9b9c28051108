#include "platform/runtime/amount.h"

#include <charconv>
#include <cmath>

#include "platform/runtime/decimal.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/rounding.h"

namespace talverin {

void Amount::Overflow() { throw Failure("Hay un valor demasiado grande para ser una suma de dinero"); }

Amount Amount::FromDouble(double pesos) {
  // Every figure read passes here. Below 1e14 cents, half a cent added away from zero and cut off gives the
  // nearest whole number wherever no tie is near, with no call to round.
  const double scaled = pesos * 100;
  if (std::abs(scaled) < 1e14) {
    const auto nearest = static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
    if (std::abs(scaled - static_cast<double>(nearest)) < 0.4) return Amount(nearest);
  }

  const std::optional<Amount> amount = Parse(DecimalText(pesos));
  if (!amount) Overflow();
  return *amount;
}

std::optional<Amount> Amount::Parse(std::string_view text) {
  const std::optional<Decimal> number = Decimal::Parse(text, 2);
  if (!number) return std::nullopt;
  const std::string& digits = number->digits;
  std::int64_t cents = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), cents).ec != std::errc())
    return std::nullopt;
  return Amount(number->negative ? -cents : cents);
}

std::string Amount::ToText() const {
  const auto fraction = static_cast<char>(std::abs(cents_ % 100));
  char text[24] = "-";
  char* end = std::to_chars(text + IsNegative(), text + 20, std::abs(cents_ / 100)).ptr;
  *end++ = '.';
  *end++ = static_cast<char>('0' + fraction / 10);
  *end++ = static_cast<char>('0' + fraction % 10);
  return {text, end};
}

Amount Amount::RoundedToPesos() const {
  // Neither end of the range has cents enough to round beyond it.
  return Amount(DivideRounded(cents_, std::int64_t{100}) * 100);
}

double Amount::PercentOf(Amount whole) const {
  if (whole.IsZero()) return 0;
  return 100 * static_cast<double>(cents_) / static_cast<double>(whole.cents_);
}

Amount Amount::Percent(double rate) const {
  constexpr std::int64_t kRateScale = 1'000'000;
  constexpr std::int64_t kDivisor = 100 * kRateScale;
  const __int128 product = static_cast<__int128>(cents_) * std::llround(rate * kRateScale);
  const __int128 rounded = DivideRounded(product, static_cast<__int128>(kDivisor));
  if (rounded != static_cast<std::int64_t>(rounded)) Overflow();
  return Amount(static_cast<std::int64_t>(rounded));
}

}  // namespace talverin
