/*
 * Builds views for reports driven by a single row. The period's three values are passed to its
 * filter, while the level filter names its global in the text.
 */
#include "frame/skeletons/drivers.h"

#include "platform/data/globals.h"

namespace talverin {

View PeriodDriver(const std::string& year, const std::string& month) {
  return View(cpc).Where(Filter("CPC:COMPANIA = ? AND CPC:ANO = ? AND CPC:MES = ?", glo.CIAUSR, year, month));
}

View PeriodDriver() { return PeriodDriver(glo.ANO, glo.MES); }

View LevelDriver() { return View(nvl).Where(Filter("NVL:NIVEL = glo:nvl")); }

View LogoDriver() { return View(vsv).Where(Filter("VSV:IDVARIABLE = 'RPT:Logo'")); }

}  // namespace talverin
