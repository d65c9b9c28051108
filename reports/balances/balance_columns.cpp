/*
 * Builds report rows that end in the four amounts of a balance: opening, debits, credits and
 * closing. Amounts and captions use the same column positions, so a heading stands over its
 * figures; a change to one list of cells belongs in the other too.
 */
#include "reports/balances/balance_columns.h"

namespace talverin::balance_columns {

Row WithAmounts(std::vector<Cell> cells, Balance& balance) {
  cells.insert(cells.end(),
               {Show(balance.opening, "n(18.2)", kOpening), Show(balance.debits, "n18.2", kDebits),
                Show(balance.credits, "n18.2", kCredits), Show(ClosingOf(balance), "n(18.2)", kClosing)});
  return Row(std::move(cells));
}

Row WithCaptions(std::vector<Cell> cells, const char* opening, const char* debits, const char* credits,
                 const char* closing) {
  cells.insert(cells.end(), {Caption(opening, kOpening).Right(), Caption(debits, kDebits).Right(),
                             Caption(credits, kCredits).Right(), Caption(closing, kClosing).Right()});
  return Row(std::move(cells));
}

// Totals the movements alone, without opening or closing.
Row MovementTotals(const char* caption, Balance& totals) {
  return Row{Caption(caption, kName), Show(totals.debits, "n18.2", kDebits),
             Show(totals.credits, "n18.2", kCredits)}
      .GrandTotal();
}

}  // namespace talverin::balance_columns
