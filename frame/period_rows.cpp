/*
 * Selects the balance rows of the current company and month, with the same three equalities
 * written once for SQL and once for views, so both must change together.
 */
#include "frame/period_rows.h"

#include "platform/data/globals.h"

namespace talverin {

Sql PeriodCondition() {
  return Sql("SAC.COMPANIA = ? AND SAC.ANO = ? AND SAC.MES = ?", glo.CIAUSR, glo.ANO, glo.MES);
}

Sql AccountRowsOfMonth(const std::string& account) {
  return Sql("FROM SAC WHERE ? AND SAC.CUENTA = ?", PeriodCondition(), account);
}

Filter PeriodFilter() {
  return Filter("SAC:COMPANIA = ? AND SAC:ANO = ? AND SAC:MES = ?", glo.CIAUSR, glo.ANO, glo.MES);
}

View PeriodRows() { return View(sac).Where(PeriodFilter()); }

}  // namespace talverin
