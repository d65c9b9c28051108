/*
 * Asks for the period, the type of report, the level and an optional budget, and then runs one of
 * four income statements. The report button first calls PrepareReport, and RunReport follows only
 * if that succeeds. The choices travel through the shared glo fields, since the report procedures
 * take no arguments.
 */
#include "classification/picker.h"
#include "platform/runtime/text.h"
#include "platform/services/gruv.h"
#include "reports/income/procedures.h"
#include "reports/income/window_fields.h"

namespace talverin::income {
namespace {

constexpr const char* kSummary = "Resumido";

const Listed kWindow{{.name = "Vorb2:WinPyG",
                      .kind = Procedure::Kind::Window,
                      .title = "Estado de Resultado",
                      .help =
                          "Ingresos, gastos y costos de un período. El detallado llega hasta el nivel indicado "
                          "y puede compararse con un presupuesto; el resumido comparativo calcula además el "
                          "impuesto de renta y la reserva.",
                      .family = family::kIncome,
                      .opens = {kDetailedStatementName, kComparativeStatementName, kSummaryStatementName,
                                kStatutoryStatementName, kBalancePickerName}}};

class MonthlyWindow : public ParameterWindow {
 public:
  MonthlyWindow() : ParameterWindow(kWindow.name(), "Seleccione el Período") {
    period_.on_typed = [] { TakePeriodRecord(glo.ANO, glo.MES); };
    Control& kind = Drop("?GLO:TIP_INF", glo.TIP_INF, "Resumido|Detallado");

    AddSection(Section::Frame::Group, "Estado de Resultado");
    AddLine(ClassifiedBox());
    budget_.AddLines(*this);
    AddLine("Tipo de Informe :", {kind.OnAccept([this] { ToggleLevelControls(); })});
    AddLine("Período :", period_.controls());
    AddLine("Nivel :", level_.controls());
    AddReportButton("?Button2", "Reporte", [this] {
      if (PrepareReport()) RunReport();
    });
    AddExitButton("&Salir");
    Secure({"?glo:presupuesto", "?CallLookup:3", "?GLO:ANO", "?GLO:MES", "?CallLookup", "?glo:nvl",
            "?CallLookup:2", "?Button2", "?Close"});
  }

 private:
  // The type of report is not among the cleared fields, so the level controls are shown or hidden
  // to match whatever it holds.
  void Init() override {
    Clear({glo.CLASIFICADO, glo.NVL, glo.ANO, glo.MES});
    ToggleLevelControls();
    LEERVSV({"RPT:PyGDeRenta", "No Imprimir Renta y Complementarios", "Numerica", "0"});
    LEERVSV({"RPT:PyGReserva", "No Imprimir Reserva Obligatoria 10 %", "Numerica", "0"});
  }

  // Any text but the summary one, an empty one included, calls for a level.
  static bool NeedsLevel() { return Clip(glo.TIP_INF) != kSummary; }

  void ToggleLevelControls() { SetVisible(level_.controls(), NeedsLevel()); }

  // The first failed check ends the preparation. The classification is asked for last, once the
  // fields are complete, and its answer decides whether the report runs.
  bool PrepareReport() {
    if (budget_.IsMissing()) return Refuse("DEBE INDICAR EL PRESUPUESTO ", budget_.entry, "ERROR");
    if (!period_.IsFilled())
      return Refuse("DEBE INDICAR EL PERIODO CONTABLE REQUERIDO ", period_.button, "ERROR");
    if (NeedsLevel() && glo.NVL == 0) return Refuse(kLevelRequired, level_.button, "ERROR");
    HandOverLevel();
    return AskClassification(Vorb2_wincla, *default_button());
  }

  // With a budget the detailed statement gives way to the comparative one, and the summary to the
  // statutory one with tax and reserve.
  void RunReport() const {
    if (SameText(glo.TIP_INF, kSummary)) {
      budget_.IsWanted() ? Vorb2_RptPYGRc() : Vorb2_RptPYGR();
    } else {
      budget_.IsWanted() ? Vorb2_RptPYGc() : Vorb2_RptPYG();
    }
  }

  // Each field takes the window itself, whose base part is already built, and is ready before the
  // constructor body adds its line.
  BudgetField budget_{*this, "?CallLookup:3"};
  PeriodField period_{*this, "?CallLookup", PeriodField::Checked::Year};
  LevelField level_{*this, "?CallLookup:2"};
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_WinPyG() { income::MonthlyWindow().Run(); }
