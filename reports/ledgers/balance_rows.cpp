/*
 * Puts together the SQL from which the ledgers build their statements over SAC, taking the choices
 * from `glo` and the row in hand from `sac`. The range lists and the row's classification values
 * begin with " AND ", so they go right after another condition and may be empty without leaving a
 * stray word. `ChosenRows` is the one place here that looks at whether the classification is on,
 * and the other functions reach the queue through it.
 */
#include "reports/ledgers/balance_rows.h"

#include "classification/conditions.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin::ledgers {
namespace {

std::span<const QCL> ChosenRows() { return glo.CLASIFICADO ? glo.QCL.Chosen() : std::span<const QCL>(); }

Sql RangesBy(Sql (*range_of)(const QCL&)) {
  Sql ranges;
  for (const QCL& chosen : ChosenRows()) ranges.Append(" AND ?", range_of(chosen));
  return ranges;
}

}  // namespace

Sql ChosenPeriod() { return Sql("SAC.ANO = ? AND SAC.MES = ?", glo.ANO, glo.MES); }

Sql ChosenPeriodRange() {
  return PeriodRangeCondition("SAC", {glo.ANO, glo.MES}, {glo.ANO_FINAL, glo.MES_FINAL});
}

Sql ChosenPeriodRangeByPeriodIndex() {
  return PeriodIndexRangeCondition("SAC", {glo.ANO, glo.MES}, {glo.ANO_FINAL, glo.MES_FINAL});
}

// `periods` goes in without brackets, so a condition with an OR in it has to bring its own.
Sql CompanyRows(const Sql& periods) {
  return Sql("FROM SAC WHERE SAC.COMPANIA = ? AND ?", glo.CIAUSR, periods);
}

// The accounts are a list to seek in SACLLAVE1, which then gives the rows account by account, with no sort.
Sql PostingRows(const Sql& periods) {
  // No AND stands between the last two marks because the account range brings its own.
  return Sql(
      "FROM SAC WHERE SAC.COMPANIA = ? AND SAC.CUENTA IN (SELECT CUE.CUENTA FROM CUE WHERE CUE.COMPANIA = ? AND"
      " CUE.TIPO = 'Detalle') AND ??",
      glo.CIAUSR, glo.CIAUSR, periods, AccountRangeCondition());
}

Sql AccountInHand() {
  return Sql("SAC.COMPANIA = ? AND SAC.CUENTA = ? AND SAC.ANO = ? AND SAC.MES = ?", sac.COMPANIA, sac.CUENTA,
             sac.ANO, sac.MES);
}

Sql RowsOfAccountInHand() { return Sql("FROM SAC WHERE ?", AccountInHand()); }

Sql TypedRangeOf(const QCL& chosen) {
  const Sql column = ColumnOf(chosen);
  return Sql("? >= ? AND ? <= ?", column, Clip(chosen.DESDE), column, Clip(chosen.HASTA));
}

Sql TypedRanges() { return RangesBy(TypedRangeOf); }

Sql UpperCaseRanges() { return RangesBy(RangeOf); }

std::vector<const Dimension*> ChosenDimensions() {
  std::vector<const Dimension*> dimensions;
  // A row whose column matches no dimension is passed over here, though its range still restricts
  // the rows through `RangesBy`.
  for (const QCL& chosen : ChosenRows()) {
    if (const Dimension* dimension = FindDimensionOfColumn(chosen.CAMPO)) dimensions.push_back(dimension);
  }
  return dimensions;
}

Sql SameValue(const Dimension& dimension, const SAC& row) {
  return Sql(" AND SAC.? = ?", Sql::Trusted(dimension.column), row.*dimension.balance);
}

Sql AppendRowClassification(Sql statement, const SAC& row) {
  for (const Dimension* dimension : ChosenDimensions()) statement.Append("?", SameValue(*dimension, row));
  return statement;
}

Sql RowsOfAccountPeriod() { return AppendRowClassification(RowsOfAccountInHand(), sac); }

// An account may have several rows in the period, hence DISTINCT in both statements. They share
// `rows`, so the count agrees with the list.
Sql BuildAccountListQuery(const Sql& ranges) {
  const Sql rows("???", CompanyRows(ChosenPeriod()), AccountRangeCondition(), ranges);
  glo.ORDENSQL.clear();
  glo.SQL = Sql("SELECT DISTINCT SAC.CUENTA ? ORDER BY SAC.CUENTA ", rows);
  return Sql("SELECT COUNT(DISTINCT SAC.CUENTA) ?", rows);
}

// With the cost centre as `first` and the area chosen, the order ends in
// SAC.CUENTA,SAC.CCOSTO,SAC.AREA. A chosen third party adds nothing to it.
Sql BuildAccountRowsQuery(const std::string& account, const Sql& ranges, const Dimension* first) {
  Sql order("SAC.COMPANIA,SAC.ANO,SAC.MES,SAC.CUENTA");
  if (first) order.Append(",SAC.?", Sql::Trusted(first->column));
  for (const Dimension* chosen : ChosenDimensions()) {
    if (!chosen->IsThirdParty()) order.Append(",SAC.?", Sql::Trusted(chosen->column));
  }
  return Sql("SELECT * ? AND SAC.CUENTA = ?? ORDER BY ?", CompanyRows(ChosenPeriod()), account, ranges, order);
}

}  // namespace talverin::ledgers
