/*
 * Adds the amount columns to the cells a caller has already placed, for captions and figures
 * alike. The balance forms wrap the movement forms, so opening, debits, credits and closing come
 * out in the same left-to-right order in both.
 */
#include "reports/third_party/columns.h"

namespace talverin::third_party {

Row AmountColumns::Captions(std::vector<Cell> cells, const char* closing_caption) const {
  cells.push_back(Caption("Saldo Inicial", opening).Right());
  Row row = MovementCaptions(std::move(cells));
  row.cells.push_back(Caption(closing_caption, closing).Right());
  return row;
}

Row AmountColumns::MovementCaptions(std::vector<Cell> cells) const {
  cells.push_back(Caption("Débitos", debits).Right());
  cells.push_back(Caption("Créditos", credits).Right());
  return Row(std::move(cells));
}

Row AmountColumns::BalanceRow(std::vector<Cell> cells, Balance& balance) const {
  cells.push_back(Show(balance.opening, "n(18.2)", opening));
  Row row = MovementRow(std::move(cells), balance.debits, balance.credits);
  // The closing figure is worked out from the balance here and goes in last, behind the two
  // movement columns.
  row.cells.push_back(Show(ClosingOf(balance), "n(18.2)", closing));
  return row;
}

Row AmountColumns::MovementRow(std::vector<Cell> cells, Source debit, Source credit) const {
  cells.push_back(Show(std::move(debit), "n18.2", debits));
  cells.push_back(Show(std::move(credit), "n18.2", credits));
  return Row(std::move(cells));
}

}  // namespace talverin::third_party
