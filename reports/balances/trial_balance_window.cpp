/*
 * Asks for the parameters of the trial balance and starts the report. The controls write straight
 * into the shared glo fields, and the report is called without arguments, so glo is the only
 * channel between the two here. The button first checks the level and period, then asks for the
 * classification, and runs the report only if each step succeeds. The parameters are cleared on
 * opening and on closing.
 */
#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"
#include "reports/balances/procedures.h"

namespace talverin {
namespace {

const Listed kWindow{{.name = "Vorb2:WinRptSACP",
                      .kind = Procedure::Kind::Window,
                      .title = "Balance de Comprobacion",
                      .help =
                          "Saldo inicial, débitos, créditos y saldo de cada cuenta en un período. El resumido "
                          "llega hasta el nivel indicado; el detallado muestra además los movimientos.",
                      .family = family::kBalances}};

class TrialBalanceWindow : public ParameterWindow {
 public:
  TrialBalanceWindow() : ParameterWindow("Vorb2:WinRptSACP") {
    accounts_.AcceptAnyCode();
    level_.entry.Tip("Nivel del Balance");

    AddSection(Section::Frame::Tab, "Parametros");
    AddLine(Check("?GLO:CLASIFICADO", "  Clasificado ?", glo.CLASIFICADO));
    AddLine(accounts_.box.Tip("Todas las Cuentas"));
    AddLine(Check("?GLO:IMPRIMECEROS", "Imprimir Saldos en Cero ?", glo.IMPRIMECEROS));
    AddLine("Desde :", accounts_.first.controls());
    AddLine("Hasta :", accounts_.last.controls());
    AddLine("Tipo de Informe :",
            {Drop("?GLO:TIP_INF", glo.TIP_INF, "Resumido|Detallado").Tip("Tipo de Informe")});
    AddLine("Período :", period_.controls());
    AddLine("Nivel del Balance :", level_.controls());
    AddReportButton("?Button2", "&Reporte", [this] {
      if (PrepareReport()) Vorb2_RptSACP();
    });
    AddExitButton("&Salir");
    Secure({"?glo:cuenta", "?Button5", "?glo:cuenta1", "?Button6", "?GLO:ANO", "?GLO:MES", "?CallLookup",
            "?glo:nvl", "?CallLookup:2", "?Button2", "?Close"});
  }

 private:
  void Init() override {
    // Clearing also empties TIP_INF, so the default type has to be set after it. The account range
    // is toggled last, once its fields are blank.
    ClearParameters();
    glo.TIP_INF = "Resumido";
    accounts_.ToggleAccountRange();
  }

  // glo outlives the window, so values left in it would still be there for the next procedure that
  // reads them.
  void Kill() override { ClearParameters(); }

  static void ClearParameters() {
    Clear({glo.CLASIFICADO, glo.ANO, glo.MES, glo.TODAS_CUE, glo.TIP_INF, glo.NVL, glo.IMPRIMECEROS, glo.CUENTA,
           glo.CUENTA1});
    // The classification rows are a queue rather than a plain field and are emptied separately;
    // otherwise the choices of one run would remain for the next.
    glo.QCL.Free();
  }

  bool PrepareReport() {
    // A level of 0, which is what a cleared field holds, is refused, as is an incomplete period.
    // Only a filled period is worth looking up, hence the order of the two checks.
    if (glo.NVL < 1 || !period_.IsFilled()) return Refuse("Diligencie Campos de pantalla", period_.button);
    if (!period_.Exists()) return Refuse("Periodo no encontrado", period_.button);
    FindDeepestLevel();
    // The answer decides whether the report runs: a false result leaves the user in the window.
    return AskClassification(Vorb2_wincla, level_.button);
  }

  AccountRange accounts_{*this, " Seleccionar Cuentas ?", "?Button5", "?Button6", Accounts().Direct()};
  PeriodField period_{*this, "?CallLookup"};
  LevelField level_{*this, "?CallLookup:2"};
};

}  // namespace

void Vorb2_WinRptSACP() { TrialBalanceWindow().Run(); }

}  // namespace talverin
