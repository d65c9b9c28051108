/*
 * Turns the chosen rows of the classification queue into conditions and order columns, once for
 * SQL statements and once for view filters. Each range is appended with a leading " AND ", so the
 * text it is added to must already hold a condition. With nothing chosen, the text is left as it
 * was.
 */
#include "classification/conditions.h"

#include "frame/period_rows.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {

Sql ColumnOf(const QCL& row) { return ColumnName(Upper(Clip(ColumnNameOfField(row.CAMPO)))); }

Sql RangeOf(const QCL& row) {
  const Sql column = ColumnOf(row);
  return Sql("? >= ? AND ? <= ?", column, Upper(Clip(row.DESDE)), column, Upper(Clip(row.HASTA)));
}

void AppendClassificationFilter(Sql& statement) {
  for (const QCL& row : glo.QCL.Chosen()) statement.Append(" AND ?", RangeOf(row));
}

Sql ClassifiedPeriodCondition() {
  Sql condition = PeriodCondition();
  AppendClassificationFilter(condition);
  return condition;
}

Sql AccountCount(const Sql& condition) {
  return Sql("SELECT COUNT(DISTINCT SAC.CUENTA) FROM SAC WHERE ?", condition);
}

Sql ClassifiedRowsOfMonth(const std::string& account) {
  Sql rows = AccountRowsOfMonth(account);
  AppendClassificationFilter(rows);
  return rows;
}

Filter FilterRangeOf(const QCL& row) {
  // Keeps the field's own name, where the SQL form goes through ColumnNameOfField first.
  const Filter field = FieldName(Upper(Clip(row.CAMPO)));
  return Filter("? >= ? AND ? <= ?", field, Upper(Clip(row.DESDE)), field, Upper(Clip(row.HASTA)));
}

void AppendClassificationFilter(Filter& filter) {
  for (const QCL& row : glo.QCL.Chosen()) filter.Append(" AND ?", FilterRangeOf(row));
}

void AppendClassificationOrder(Sql& order) {
  // Chosen() gives the nesting of the groups, so its sequence must be kept here.
  for (const QCL& row : glo.QCL.Chosen()) order.AddToList(ColumnOf(row));
}

}  // namespace talverin
