#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talverin {

/// Money, as whole cents.
///
/// The books store doubles. Each one is rounded once, on its way in: to the cent, half away from zero, by its
/// shortest decimal text (so 1.005 is 1.01). From then on sums are exact, and a total is always the sum of the
/// lines printed above it. The databases' SUM follows the same rule. Going beyond 9 x 10^16 is a Failure.
class Amount {
 public:
  constexpr Amount() = default;
  static constexpr Amount FromCents(std::int64_t cents) { return Amount(cents); }
  static Amount FromDouble(double pesos);
  static std::optional<Amount> Parse(std::string_view text);

  std::int64_t cents() const { return cents_; }
  double ToDouble() const { return static_cast<double>(cents_) / 100; }
  std::string ToText() const;  ///< "-1234.50"

  bool IsZero() const { return cents_ == 0; }
  bool IsNegative() const { return cents_ < 0; }
  bool IsPositive() const { return cents_ > 0; }

  /// To whole pesos, half away from zero.
  Amount RoundedToPesos() const;
  /// The whole pesos, with the cents dropped: -1234.99 has -1234.
  std::int64_t WholePesos() const { return cents_ / 100; }

  /// The test that leaves lines out of a report: nothing is left once rounded to whole pesos.
  bool RoundsToZero() const { return RoundedToPesos().IsZero(); }

  /// The given percentage of this amount, rounded to the cent. The rate counts to six decimals.
  Amount Percent(double rate) const;
  /// What part of `whole` this amount is, per cent, unrounded; none of a whole of zero.
  double PercentOf(Amount whole) const;

  Amount& operator+=(Amount other) {
    if (__builtin_add_overflow(cents_, other.cents_, &cents_)) Overflow();
    return *this;
  }
  Amount& operator-=(Amount other) {
    if (__builtin_sub_overflow(cents_, other.cents_, &cents_)) Overflow();
    return *this;
  }
  friend Amount operator+(Amount one, Amount other) { return one += other; }
  friend Amount operator-(Amount one, Amount other) { return one -= other; }
  Amount operator-() const { return Amount() - *this; }
  auto operator<=>(const Amount&) const = default;

 private:
  constexpr explicit Amount(std::int64_t cents) : cents_(cents) {}
  [[noreturn]] static void Overflow();

  std::int64_t cents_ = 0;
};

inline Amount Abs(Amount amount) { return amount.IsNegative() ? -amount : amount; }

}  // namespace talverin
