#pragma once

#include <vector>

#include "frame/movements.h"
#include "platform/runtime/layout.h"

/// The debits and credits that end the lines of the journals and the listings.
namespace talverin {

inline constexpr Span kCreditColumn{kPortraitWidth - 1040, 1040};
inline constexpr Span kDebitColumn = kCreditColumn.Previous(1040);
inline constexpr Span kBeforeAmounts = Span().UpTo(kDebitColumn);

inline Row WithAmounts(std::vector<Cell> cells, Source debit, Source credit, Picture picture) {
  cells.push_back(Show(std::move(debit), picture, kDebitColumn));
  cells.push_back(Show(std::move(credit), picture, kCreditColumn));
  return Row(std::move(cells));
}

inline Row WithAmounts(std::vector<Cell> cells, Sides& sides, Picture picture) {
  return WithAmounts(std::move(cells), sides.debit, sides.credit, picture);
}

inline Row WithAmountCaptions(std::vector<Cell> cells, const char* debits = "Debitos",
                              const char* credits = "Creditos") {
  cells.push_back(Caption(debits, kDebitColumn).Right());
  cells.push_back(Caption(credits, kCreditColumn).Right());
  return Row(std::move(cells));
}

}  // namespace talverin
