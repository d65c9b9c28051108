#pragma once

#include "platform/data/classification_queue.h"
#include "platform/data/filter.h"
#include "platform/data/sql.h"

/// The chosen rows of GLO:QCL as pieces of a statement.
namespace talverin {

/// The row's column as SQL names it: "SAC.CENTROCOSTO".
Sql ColumnOf(const QCL& row);

/// "SAC.AREA >= 'A' AND SAC.AREA <= 'B'", the bounds in upper case.
Sql RangeOf(const QCL& row);

/// " AND " and the range of each chosen row.
void AppendClassificationFilter(Sql& statement);

/// The row's range in a view's filter: "SAC:AREA >= 'A' AND SAC:AREA <= 'B'".
Filter FilterRangeOf(const QCL& row);

/// " AND " and the range of each chosen row, in a view's filter.
void AppendClassificationFilter(Filter& filter);

/// The period GLO:ANO and GLO:MES of the user's company, within the chosen ranges.
Sql ClassifiedPeriodCondition();

/// "SELECT COUNT(DISTINCT SAC.CUENTA) FROM SAC WHERE ...": how many accounts have rows under the condition.
Sql AccountCount(const Sql& condition);

/// "FROM SAC WHERE ...": the rows of one account in that period, within the chosen ranges.
Sql ClassifiedRowsOfMonth(const std::string& account);

/// Adds the chosen columns to an order, the outermost first.
void AppendClassificationOrder(Sql& order);

}  // namespace talverin
