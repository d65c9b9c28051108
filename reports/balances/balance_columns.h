#pragma once

#include "frame/balance.h"
#include "platform/runtime/layout.h"

/// An account's code and name, its opening balance, its debits and credits, and its closing balance.
namespace talverin::balance_columns {

constexpr int kAmountWidth = 1020;
constexpr Span kCode{0, 640};
constexpr Span kClosing{kPortraitWidth - kAmountWidth, kAmountWidth};
constexpr Span kCredits = kClosing.Previous(kAmountWidth);
constexpr Span kDebits = kCredits.Previous(kAmountWidth);
constexpr Span kOpening = kDebits.Previous(kAmountWidth);
constexpr Span kName = kCode.Next(0).UpTo(kOpening);

/// The given cells, then the four amounts.
Row WithAmounts(std::vector<Cell> cells, Balance& balance);

/// The given cells, then the captions of the four amounts.
Row WithCaptions(std::vector<Cell> cells, const char* opening, const char* debits, const char* credits,
                 const char* closing);

/// The last line of a report that totals only the debits and the credits.
Row MovementTotals(const char* caption, Balance& totals);

}  // namespace talverin::balance_columns
