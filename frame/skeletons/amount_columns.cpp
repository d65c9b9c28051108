/*
 * Completes report lines by appending amount cells to the cells that the caller starts a line
 * with. The spans come from the column structs, so captions, movements, balances and totals stand
 * in the same columns. The wider form, with balances, reuses the narrower one for its two middle
 * columns.
 */
#include "frame/skeletons/amount_columns.h"

namespace talverin {

Row SideColumns::MovementCaptions(std::vector<Cell> cells, AmountCaptions captions) const {
  cells.push_back(Caption(captions.debits, debits).Right());
  cells.push_back(Caption(captions.credits, credits).Right());
  return Row(std::move(cells));
}

Row SideColumns::MovementRow(std::vector<Cell> cells, Source debit, Source credit, Picture picture) const {
  cells.push_back(Show(std::move(debit), picture, debits));
  cells.push_back(Show(std::move(credit), picture, credits));
  return Row(std::move(cells));
}

Row SideColumns::MovementRow(std::vector<Cell> cells, Sides& sides, Picture picture) const {
  return MovementRow(std::move(cells), sides.debit, sides.credit, picture);
}

Row AmountColumns::Captions(std::vector<Cell> cells, AmountCaptions captions) const {
  cells.push_back(Caption(captions.opening, opening).Right());
  Row row = MovementCaptions(std::move(cells), captions);
  row.cells.push_back(Caption(captions.closing, closing).Right());
  return row;
}

Row AmountColumns::BalanceRow(std::vector<Cell> cells, Balance& balance) const {
  cells.push_back(Show(balance.opening, "n(18.2)", opening));
  // The order of appending is the order of the columns: opening is already in the cells,
  // MovementRow adds debits and credits, and closing goes last into the finished row.
  Row row = MovementRow(std::move(cells), balance.debits, balance.credits);
  row.cells.push_back(Show(ClosingOf(balance), "n(18.2)", closing));
  return row;
}

Row AmountColumns::MovementTotals(Cell caption, Balance& totals) const {
  // No opening or closing cell is added, so those columns stay blank.
  return MovementRow({std::move(caption)}, totals.debits, totals.credits).GrandTotal();
}

}  // namespace talverin
