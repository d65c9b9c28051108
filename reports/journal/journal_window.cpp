/*
 * Asks for the period, level, detail and account range of the daily journal, and starts the report
 * once the entries pass. Init sets the defaults in the shared `glo` record, the fields change them
 * there, and the report reads them from there. PrepareReport stands between the button and the
 * report, and a refusal keeps the window open.
 */
#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"
#include "platform/data/fetch.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kWindow{{.name = "Vorb2:WinRptDiario",
                      .kind = Procedure::Kind::Window,
                      .title = "Seleccion de campos para Diario",
                      .help = "Las cuentas que se movieron en un período, del nivel indicado hacia abajo. El "
                              "sumario suma sus movimientos por comprobante; el detallado los lista uno a uno.",
                      .family = family::kJournal,
                      .opens = {kJournalName, kMovementPickerName}}};

class JournalWindow : public ParameterWindow {
 public:
  JournalWindow() : ParameterWindow(kWindow.name()) {
    refusal_icon_ = MessageBox::Icon::Exclamation;
    level_.entry.Tip("Nivel del Balance");
    accounts_.last.entry.Tip("Cuenta Hasta");

    AddSection(Section::Frame::Group);
    AddLine("Período :", period_.controls());
    AddLine("Nivel del Informe :", level_.controls());
    AddLine("Tipo de Informe :",
            {Drop("?GLO:TPINFORME", glo.TPINFORME, "Detallado|Sumario").Tip("Tipo de Informe")});
    AddSection(Section::Frame::Group);
    AddLine(ClassifiedBox());
    AddLine(accounts_.box.Tip("Todas las Cuentas"));
    AddLine("Desde :", accounts_.first.controls());
    AddLine("Hasta :", accounts_.last.controls());
    AddReportButton("?Button2", "Reporte ", [this] {
      if (PrepareReport()) Vorb2_RptDiario();
    });
    AddExitButton("&Salir");
    Secure({"?GLO:ANO", "?GLO:MES", "?CallLookup", "?glo:nvl", "?CallLookup:2", "?glo:cuenta", "?CallLookup:3",
            "?glo:cuenta1", "?CallLookup:4", "?Button2", "?Close"});
  }

 private:
  // Drops the classification left by an earlier run. TODAS_CUE is set before ToggleAccountRange,
  // so that the range fields start out matching the box.
  void Init() override {
    glo.QCL.Free();
    glo.TPINFORME = "Sumario";
    glo.NVL = 2;
    glo.TODAS_CUE = false;
    accounts_.ToggleAccountRange();
  }

  bool PrepareReport() {
    if (!period_.IsFilled()) return Refuse("Debe Indicar Periodo Contable ", period_.button, "Error");
    // Besides checking the level, this leaves its row in `nvl`, whose start and length the report
    // uses to cut account codes.
    if (!Read(nvl, {std::to_string(glo.NVL)})) {
      return Refuse("Nivel de Cuenta no Encontrado ", period_.button, "Error");
    }
    // The bounds are required only while the box is set, since the report ignores them otherwise.
    if (glo.TODAS_CUE && AnyEmpty({glo.CUENTA, glo.CUENTA1})) {
      return Refuse("Debe Indicar Campos de Pantalla ", accounts_.first.button, "Error");
    }
    // Asked last, so that the classification picker comes up only for entries that have passed the
    // other checks.
    return AskClassification(Vorb2_winclaMCH, accounts_.first.button);
  }

  PeriodField period_{*this, "?CallLookup"};
  LevelField level_{*this, "?CallLookup:2"};
  AccountRange accounts_{*this, "Seleccionar Cuentas", "?CallLookup:3", "?CallLookup:4", PostingAccounts()};
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_WinRptDiario() { journal::JournalWindow().Run(); }
