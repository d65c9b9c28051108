#include "reports/ledgers/ledger_window.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

class AccumulatedLedgerWindow : public LedgerWindow {
 public:
  AccumulatedLedgerWindow() : LedgerWindow("Vorb2:WinRptAuxAcum") {
    AddLine("Tipo de Informe :",
            {Drop("?GLO:TPINFORME", glo.TPINFORME, "Detallado|Sumario").Tip("Tipo de Informe")});
    AddLine(zeros_box_);
    AddPeriodAndAccounts();
  }

 private:
  Fields OwnParameters() override { return {glo.TIP_INF}; }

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
