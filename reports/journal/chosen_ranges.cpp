/*
 * Turns the ranges chosen in glo.QCL into one SQL condition and tells whether they are all empty.
 */
#include "reports/journal/chosen_ranges.h"

#include "classification/conditions.h"
#include "platform/data/globals.h"

namespace talverin::journal {

Sql AnyChosenRangeCondition() {
  if (!glo.CLASIFICADO || glo.QCL.Chosen().empty()) return {};
  Sql any;
  // Ranges A and B give " AND ((A) OR (B))"; the outer parentheses keep the OR from loosening the
  // conditions before it.
  for (const QCL& row : glo.QCL.Chosen()) any.Append("?(?)", any.empty() ? Sql() : Sql(" OR "), RangeOf(row));
  return Sql(" AND (?)", any);
}

bool EveryChosenRangeIsEmpty() { return glo.CLASIFICADO && glo.QCL.EveryChosenRangeIsEmpty(); }

}  // namespace talverin::journal
