#pragma once

namespace talverin {

/// The rounding of money: `dividend / divisor` to the nearest whole number, and a tie away from zero. The
/// divisor is positive, and nothing is added to the dividend, so that no end of the type's range overflows.
template <class Integer>
constexpr Integer DivideRounded(Integer dividend, Integer divisor) {
  const Integer quotient = dividend / divisor, remainder = dividend % divisor;
  if constexpr (Integer(-1) < Integer(0)) {
    if (remainder < 0) return -remainder >= divisor + remainder ? quotient - 1 : quotient;
  }
  return remainder >= divisor - remainder ? quotient + 1 : quotient;
}

}  // namespace talverin
