/*
 * Asks for one period and an optional account range, and runs the detailed ledger of that period.
 * The shared window does the checking; this one adds the page-break box and reads the ledger's
 * setting on opening and again before the report.
 */
#include "platform/services/gruv.h"
#include "reports/ledgers/ledger_window.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kWindow{
    WindowListing("Vorb2:WinRptAux", "Informe de Auxiliares",
                  "Las cuentas de un período, con el saldo de cada tercero y los movimientos que lo explican.",
                  kPeriodLedgerName)};

void ReadLedgerSetting() { LEERVSV({"Vorb2:RptAux", "Reporte de Auxiliar", "Numerica", "0"}); }

class PeriodLedgerWindow : public LedgerWindow {
 public:
  PeriodLedgerWindow() : LedgerWindow(kWindow.name()) {
    AddPeriodAndAccountBox();
    AddLine(Check("?GLO:SALTORPMTO", "Salto de Pagina por Rompimiento ?", glo.SALTORPMTO));
    AddLine(zeros_box_);
    AddAccountRange();
  }

 private:
  // Emptied on closing as well as on opening, since both go through ClearParameters.
  Fields OwnParameters() override { return {glo.SALTORPMTO}; }

  void Init() override {
    LedgerWindow::Init();
    ReadLedgerSetting();
    // Set after the shared Init, and at each opening, so a value left by another procedure does
    // not carry over.
    glo.TIP_INF = "Resumido";
  }

  // The classification outlives this window.
  void Kill() override { ClearParameters(); }

  void RunReport() override {
    ReadLedgerSetting();
    Vorb2_RptAux2();
  }
};

}  // namespace

}  // namespace talverin::ledgers

void talverin::Vorb2_WinRptAux() { ledgers::PeriodLedgerWindow().Run(); }
