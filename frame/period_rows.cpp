#include "frame/period_rows.h"

#include "platform/data/globals.h"

namespace talverin {

Sql PeriodCondition() {
  return Sql("SAC.COMPANIA = ? AND SAC.ANO = ? AND SAC.MES = ?", glo.CIAUSR, glo.ANO, glo.MES);
}

Sql AccountRowsOfMonth(const std::string& account) {
  return Sql("FROM SAC WHERE ? AND SAC.CUENTA = ?", PeriodCondition(), account);
}

View PeriodRows() { return View(sac).Where(PeriodCondition()); }

}  // namespace talverin
