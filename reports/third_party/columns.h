#pragma once

#include <vector>

#include "frame/balance.h"
#include "platform/runtime/layout.h"

namespace talverin::third_party {

inline constexpr const char* kFrameLine =
    "#REPORT,AT(260,1521,7844,9115),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,375)";

/// The four columns of amounts that every line of these reports ends in. Each function adds them to the cells
/// that start the line.
struct AmountColumns {
  static constexpr int kWidth = 960;

  constexpr explicit AmountColumns(int right = kPortraitWidth) : closing{right - kWidth, kWidth} {}

  Row Captions(std::vector<Cell> cells, const char* closing_caption = "Saldo Final") const;
  Row MovementCaptions(std::vector<Cell> cells) const;
  Row BalanceRow(std::vector<Cell> cells, Balance& balance) const;
  Row MovementRow(std::vector<Cell> cells, Source debit, Source credit) const;

  /// All that lies before the amounts.
  constexpr Span Text() const { return Span().UpTo(opening); }

  Span closing;
  Span credits = closing.Previous(kWidth);
  Span debits = credits.Previous(kWidth);
  Span opening = debits.Previous(kWidth);
};

}  // namespace talverin::third_party
