/*
 * Holds the parameters, the checks and the button that the ledger windows have in common. The
 * button runs PrepareReport, and only if that succeeds the subclass's RunReport. The entries live
 * in globals, which are emptied as the window opens so that each visit starts blank.
 */
#include "reports/ledgers/ledger_window.h"

#include "classification/picker.h"

namespace talverin::ledgers {

LedgerWindow::LedgerWindow(const std::string& procedure) : ParameterWindow(procedure) {
  accounts_.box.Tip("Todas las Cuentas");
  accounts_.last.entry.Tip("Cuenta Hasta");
  AddSection(Section::Frame::Group);
  AddReportButton("?Button2", "Reporte ", [this] {
    if (PrepareReport()) RunReport();
  });
  AddExitButton("&Salir");
  Secure({"?GLO:ANO", "?GLO:MES", "?CallLookup:3", "?glo:cuenta", "?CallLookup", "?glo:cuenta1",
          "?CallLookup:2", "?Button2", "?Close"});
}

void LedgerWindow::AddPeriodAndAccountBox() {
  AddLine(classified_box_.Tip("Clasificado ?"));
  AddLine("Período :", period_.controls());
  AddLine(accounts_.box);
}

void LedgerWindow::AddAccountRange() {
  AddLine("Desde :", accounts_.first.controls());
  AddLine("Hasta :", accounts_.last.controls());
}

void LedgerWindow::Init() {
  ClearParameters();
  glo.QCL.Free();
  accounts_.ToggleAccountRange();
}

void LedgerWindow::Kill() {
  ClearParameters();
  glo.QCL.Free();
}

// OwnParameters has no body in this class, so this cannot be called from the constructor; Init and
// Kill call it once the subclass exists.
void LedgerWindow::ClearParameters() {
  Clear({glo.CLASIFICADO, glo.TODAS_CUE, glo.IMPRIMECEROS, glo.ANO, glo.MES, glo.CUENTA, glo.CUENTA1});
  Clear(OwnParameters());
}

bool LedgerWindow::CheckPeriods() {
  return period_.IsFilled() || Refuse("Debe Indicar Periodo Contable ", period_.button, "Error");
}

// The checks go from periods to accounts, and the picker comes last, so nobody classifies a report
// that would then be refused. Without classification the picker is skipped and the answer is true.
bool LedgerWindow::PrepareReport() {
  if (!CheckPeriods()) return false;
  // The accounts are required only when the box is ticked, and then one missing end is enough to
  // refuse.
  if (glo.TODAS_CUE && AnyEmpty({glo.CUENTA, glo.CUENTA1}))
    return Refuse("Debe Indicar Campos de Pantalla ", accounts_.first.button, "Error");
  // The queue is not emptied first, so a second run offers the choice of the first.
  return !glo.CLASIFICADO || RunPicker(Vorb2_wincla, period_.button);
}

}  // namespace talverin::ledgers
