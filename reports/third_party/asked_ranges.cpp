/*
 * Turns the ranges the user typed into SQL conditions, for periods and third parties and for the
 * other dimensions chosen.
 */
#include "reports/third_party/asked_ranges.h"

#include <algorithm>

#include "classification/conditions.h"
#include "frame/periods.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin::third_party {

// The limits are inclusive at both ends, and the table's name lets the same condition serve
// different tables.
Sql PeriodsAndThirdParties(std::string_view table) {
  const Sql company = ColumnName(std::string(table) + ".COMPANIA");
  const Sql code = ColumnName(std::string(table) + ".IDTERCERO");
  const Sql periods =
      ListedPeriodRangeCondition(table, {glo.ANO_INCIAL, glo.MES_INICIAL}, {glo.ANO_FINAL, glo.MES_FINAL});
  return Sql("? = ? AND ? AND ? <= ? AND ? >= ?", company, glo.CIAUSR, periods, code, Clip(glo.HASTA), code,
             Clip(glo.DESDE));
}

// Empty when the run is not classified. The third party is left out, as PeriodsAndThirdParties has
// its own limits for it.
std::vector<QCL> ClassifiedDimensions() {
  std::vector<QCL> rows;
  for (const QCL& row : glo.QCL.Chosen()) {
    if (glo.CLASIFICADO && !SameText(ColumnOf(row).text(), "SAC.IDTERCERO")) rows.push_back(row);
  }
  return rows;
}

// Each piece begins with AND, so the result can only follow another condition; without dimensions
// it adds nothing.
Sql ClassificationRanges() {
  Sql ranges;
  for (const QCL& row : ClassifiedDimensions()) {
    ranges.Append(" AND ? >= ? AND ? <= ?", ColumnOf(row), Clip(row.DESDE), ColumnOf(row), Clip(row.HASTA));
  }
  return ranges;
}

// False when there are no dimensions to test.
bool SomeDimensionRangeIsEmpty() { return std::ranges::any_of(ClassifiedDimensions(), IsEmptyRange); }

}  // namespace talverin::third_party
