/*
 * Orders a row's cells for the page, and turns them into text file fields in the order they are
 * listed.
 */
#include "reports/income/cells.h"

#include <algorithm>

namespace talverin::income {

Row LeftToRight(Row row) {
  // Cells with the same left edge keep their listed order.
  std::stable_sort(row.cells.begin(), row.cells.end(),
                   [](const Cell& one, const Cell& other) { return one.span.left < other.span.left; });
  return row;
}

TextLine TextOf(const Row& row) {
  TextLine line;
  for (const Cell& cell : row.cells) line.push_back(cell.source);
  return line;
}

Source NoAmount() {
  return [] { return Amount(); };
}

}  // namespace talverin::income
