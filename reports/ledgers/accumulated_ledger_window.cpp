/*
 * Lists the accumulated ledger's window and runs it: the window asks for the kind of report, the
 * period and the accounts, keeps the kind in `glo`, and starts the report from `RunReport` with no
 * arguments.
 */
#include "reports/ledgers/ledger_window.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kWindow{WindowListing(
    "Vorb2:WinRptAuxAcum", "Informe de Auxiliar Acumulado",
    "Las cuentas de un período, cada una abierta por el índice que la agrupa: tercero, centro de costo u otro. "
    "El detallado muestra además los movimientos.",
    kAccumulatedLedgerName)};

class AccumulatedLedgerWindow : public LedgerWindow {
 public:
  AccumulatedLedgerWindow() : LedgerWindow(kWindow.name()) {
    AddLine("Tipo de Informe :",
            {Drop("?GLO:TPINFORME", glo.TPINFORME, "Detallado|Sumario").Tip("Tipo de Informe")});
    AddLine(zeros_box_);
    AddPeriodAndAccounts();
  }

 private:
  Fields OwnParameters() override { return {glo.TIP_INF}; }

  // The base goes first, so that the two values set here stand whatever it leaves in `glo`.
  void Init() override {
    LedgerWindow::Init();
    glo.TPINFORME = "Sumario";
    glo.SALTORPMTO = false;
  }

  void RunReport() override { Vorb2_RptAuxAcum(); }
};

}  // namespace

}  // namespace talverin::ledgers

void talverin::Vorb2_WinRptAuxAcum() { ledgers::AccumulatedLedgerWindow().Run(); }
