#pragma once

#include <string>

#include "platform/data/view.h"

/// The balance rows of the user's company in the period GLO:ANO and GLO:MES.
namespace talverin {

/// "SAC.COMPANIA = ... AND SAC.ANO = ... AND SAC.MES = ...".
Sql PeriodCondition();

/// The same rows in a view's filter.
Filter PeriodFilter();

/// "FROM SAC WHERE ...": those of one account.
Sql AccountRowsOfMonth(const std::string& account);

/// In account order, for a report that prints them one by one.
View PeriodRows();

}  // namespace talverin
