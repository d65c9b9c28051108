#pragma once

#include <vector>

#include "frame/balance.h"
#include "frame/movements.h"
#include "platform/runtime/layout.h"

/// The columns of amounts that a line ends in. Each function adds them to the cells that start the line.
namespace talverin {

struct AmountCaptions {
  const char* opening = "Saldo Inicial";
  const char* debits = "Débitos";
  const char* credits = "Créditos";
  const char* closing = "Saldo Final";
};

/// Debits and credits.
struct SideColumns {
  constexpr explicit SideColumns(int width, int right = kPortraitWidth)
      : credits{right - width, width}, debits(credits.Previous(width)) {}

  Row MovementCaptions(std::vector<Cell> cells, AmountCaptions captions = {}) const;
  Row MovementRow(std::vector<Cell> cells, Source debit, Source credit, Picture picture = "n18.2") const;
  Row MovementRow(std::vector<Cell> cells, Sides& sides, Picture picture = "n18.2") const;

  Span credits, debits;
};

/// The same, between an opening and a closing balance.
struct AmountColumns : SideColumns {
  constexpr explicit AmountColumns(int width, int right = kPortraitWidth)
      : SideColumns(width, right - width - Span::kGap),
        opening(debits.Previous(width)),
        closing(credits.Next(width)) {}

  Row Captions(std::vector<Cell> cells, AmountCaptions captions = {}) const;
  Row BalanceRow(std::vector<Cell> cells, Balance& balance) const;

  /// The last line of a report that totals only the debits and the credits.
  Row MovementTotals(Cell caption, Balance& totals) const;

  /// All that lies before the amounts.
  constexpr Span Text() const { return Span().UpTo(opening); }

  Span opening, closing;
};

}  // namespace talverin
