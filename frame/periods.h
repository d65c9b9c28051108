#pragma once

#include <string>
#include <string_view>

#include "platform/data/filter.h"
#include "platform/data/sql.h"

namespace talverin {

/// "Enero" to "Diciembre" for "01" to "12". Any other month leaves the name as it was.
void SetMonthName(std::string_view month, std::string& name);

/// GLO:DESCRIMES for GLO:MES.
void SetMonthName();

/// A year and a month, as the globals hold them.
struct Period {
  std::string_view year, month;
};

/// "SAC.COMPANIA,SAC.ANO || SAC.MES,SAC.ANO,SAC.MES": by company and period, first as the ranges compare the
/// periods, which the period indexes give with no sort.
Sql CompanyAndPeriodOrder(std::string_view table);

/// "(SAC.ANO,SAC.MES) >= ('2023','11') AND (SAC.ANO,SAC.MES) <= ('2024','02')", for the table named: the
/// year first, then the month, which every index that holds them after an equality seeks; within one year
/// "SAC.ANO >= '2024' AND SAC.ANO <= '2024' AND SAC.MES >= '01' AND SAC.MES <= '12'". A bound without its month
/// takes in the whole of its year; an empty one lies before every period; any other is a Failure.
Sql PeriodRangeCondition(std::string_view table, Period first, Period last);

/// The same for a statement with no order, such as a sum: within one year "SAC.ANO = '2024' AND SAC.MES >= '01'
/// AND SAC.MES <= '12'".
Sql SummedPeriodRangeCondition(std::string_view table, Period first, Period last);

/// The year of each row that SummedPeriodRangeCondition selects: within one year the range's own, which the
/// books then need not read from every row; otherwise "SAC.ANO".
Sql YearOfSummedRows(std::string_view table, Period first, Period last);

/// The same as "SAC.ANO || SAC.MES >= '202311' AND SAC.ANO || SAC.MES <= '202402'", which the period indexes
/// (SACPERIODO, MCHPERIODO) seek, for a walk in their order. The books write a year with four digits and a
/// month with two, so that joined they compare in the order of the periods; the joining costs every row,
/// though.
Sql PeriodIndexRangeCondition(std::string_view table, Period first, Period last);

/// The one that suits a listing of either: PeriodIndexRangeCondition for MCH, whose MCHPERIODO carries what the
/// listings of movements print, and PeriodRangeCondition for the others.
Sql ListedPeriodRangeCondition(std::string_view table, Period first, Period last);

/// The same in a view's filter: "CPC:ANO & CPC:MES >= '202311' AND ...".
Filter PeriodRangeFilter(std::string_view table, Period first, Period last);

}  // namespace talverin
