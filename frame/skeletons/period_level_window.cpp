/*
 * Lays out the period, level and button lines of a report window, and lets the button start the
 * subclass's report only once its fields have passed.
 */
#include "frame/skeletons/period_level_window.h"

#include "frame/accounts.h"

namespace talverin {

void PeriodLevelWindow::AddPeriodAndLevel(std::vector<std::string> secured) {
  level_.entry.Tip("Nivel del Balance");
  AddLine("Período :", period_.controls());
  AddLine("Nivel del Balance :", level_.controls());
  AddReportButton("?Button2", "&Reporte", [this] {
    if (CheckFields()) RunReport();
  });
  AddExitButton("&Salir");

  secured.insert(secured.end(),
                 {"?GLO:ANO", "?GLO:MES", "?CallLookup", "?glo:nvl", "?CallLookup:2", "?Button2", "?Close"});
  Secure(std::move(secured));
}

bool PeriodLevelWindow::CheckFields() {
  if (glo.NVL < 1 || !period_.IsFilled()) return Refuse("Diligencie Campos de pantalla", period_.button);
  // Exists also leaves the period in `cpc`, where RunReport expects it, so this test must stay
  // ahead of the run.
  if (!period_.Exists()) return Refuse("Periodo no encontrado", period_.button);
  FindDeepestLevel();
  return true;
}

}  // namespace talverin
