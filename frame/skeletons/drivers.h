#pragma once

#include <string>

#include "platform/data/view.h"

/// The views of one row that most reports are driven by: they do all their work while handling it.
namespace talverin {

/// That period of the user's company; by default GLO:ANO and GLO:MES.
View PeriodDriver(const std::string& year, const std::string& month);
View PeriodDriver();

/// The level GLO:NVL.
View LevelDriver();

/// The system variable "RPT:Logo".
View LogoDriver();

}  // namespace talverin
