#pragma once

#include "frame/skeletons/amount_columns.h"

/// An account's code and name, then its four amounts.
namespace talverin::balances::columns {

constexpr AmountColumns kAmounts(1020);
constexpr Span kCode{0, 640};
constexpr Span kName = kCode.Next(0).UpTo(kAmounts.opening);

constexpr AmountCaptions kInCapitals{"SALDO INICIAL", "DEBITOS", "CREDITOS", "SALDO"};

}  // namespace talverin::balances::columns
