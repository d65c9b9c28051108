#pragma once

#include "platform/data/view.h"

/// The balance rows of the user's company in the period GLO:ANO and GLO:MES.
namespace talverin {

/// "SAC.COMPANIA = ... AND SAC.ANO = ... AND SAC.MES = ..."
Sql PeriodCondition();

/// In account order, for a report that prints them one by one.
View PeriodRows();

}  // namespace talverin
