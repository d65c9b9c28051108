#pragma once

#include <string>
#include <string_view>

#include "platform/data/sql.h"

namespace talverin {

/// "Enero" to "Diciembre" for "01" to "12". Any other month leaves the name as it was.
void SetMonthName(std::string_view month, std::string& name);

/// GLO:DESCRIMES for GLO:MES.
void SetMonthName();

/// "SAC.COMPANIA,SAC.ANO || SAC.MES,SAC.ANO,SAC.MES": by company and period, first as the ranges compare the
/// periods, which the period indexes give with no sort.
Sql CompanyAndPeriodOrder(std::string_view table);

/// "SAC.ANO || SAC.MES >= '202311' AND SAC.ANO || SAC.MES <= '202402'", for the table named.
Sql PeriodRangeCondition(std::string_view table, std::string_view first, std::string_view last);

}  // namespace talverin
