/*
 * Asks for a range of periods, a level, an optional budget and a classification, then runs the
 * accumulated statement with or without the budget. The fields write to globals, which Init clears
 * when the window opens. The report button goes through PrepareReport, and RunReport follows only
 * if that returns true.
 */
#include <algorithm>

#include "classification/picker.h"
#include "platform/data/select.h"
#include "reports/income/procedures.h"
#include "reports/income/window_fields.h"

namespace talverin::income {
namespace {

const Listed kWindow{
    {.name = "Vorb2:WinPyGacum",
     .kind = Procedure::Kind::Window,
     .title = "Estado de Resultado Acumulado",
     .help = "Saldo de cada cuenta de resultados al final de un rango de períodos, hasta el nivel "
             "indicado. El comparativo añade el presupuesto de todo el rango.",
     .family = family::kIncome,
     .opens = {kAccumulatedStatementName, kComparativeAccumulatedStatementName, kBalancePickerName}}};

// Stretches the two months over the periods that the company has in the year. With both months at
// 05 and periods 01 to 12, they become 01 and 12; with no periods they stay as they are.
void WidenToWholeYear() {
  const Sql periods("SELECT * FROM CPC WHERE CPC.COMPANIA = ? AND CPC.ANO = ?", glo.CIAUSR, glo.ANO);
  for (const CPC& period : Select<CPC>(periods)) {
    glo.MES = std::min(glo.MES, period.MES);
    glo.MES_FINAL = std::max(glo.MES_FINAL, period.MES);
  }
  // A final year already chosen is kept; only an empty one takes the first year.
  if (AnyEmpty({glo.ANO_FINAL})) glo.ANO_FINAL = glo.ANO;
}

class AccumulatedWindow : public ParameterWindow {
 public:
  AccumulatedWindow() : ParameterWindow(kWindow.name()) {
    // Typing a first period also fills the last one, so a single month needs no second entry.
    first_.on_typed = [this] {
      TakePeriodRecord(glo.ANO, glo.MES);
      last_.FillFrom(first_);
    };
    first_.on_button = WidenToWholeYear;
    LookUpAlone(*this, last_.year_entry.Tip("Año final"), cpc.ANO, glo.ANO_FINAL, glo.MES_FINAL);
    LookUpAlone(*this, last_.month_entry.Tip("Mes Final"), cpc.MES, glo.ANO_FINAL, glo.MES_FINAL);
    level_.entry.Tip("Nivel del Balance");

    AddSection(Section::Frame::Group);
    AddLine(ClassifiedBox());
    budget_.AddLines(*this);
    AddLine("", {Label("Desde")}, {Label("Hasta")});
    AddLine("Periodo :", first_.controls(), last_.controls());
    AddLine("Nivel :", level_.controls());
    AddReportButton("?Button2", "Reporte", [this] {
      if (PrepareReport()) RunReport();
    });
    AddExitButton("&Salir");
    Secure({"?glo:presupuesto", "?CallLookup:4", "?GLO:ANO", "?CallLookup", "?glo:ano_final", "?glo:nvl",
            "?CallLookup:2", "?glo:mes_final", "?CallLookup:3", "?GLO:MES", "?Button2", "?Close"});
  }

 private:
  void Init() override { Clear({glo.NVL, glo.ANO, glo.MES, glo.ANO_FINAL, glo.MES_FINAL, glo.CLASIFICADO}); }

  // The checks run in order and the first refusal ends them. The level is handed over only after
  // they pass, and the classification comes last, so nobody is asked for it before a refusal. Its
  // answer decides whether the report runs.
  bool PrepareReport() {
    if (AnyEmpty({glo.ANO}))
      return Refuse("DEBE INDICAR EL AÑO PARA VISUALIZAR EL REPORTE ", first_.button, "ERROR");
    if (glo.NVL == 0) return Refuse(kLevelRequired, level_.button, "ERROR");
    if (budget_.IsMissing()) return Refuse("DEBE INDICAR Presupuesto REQUERIDO ", budget_.entry, "ERROR");
    HandOverLevel();
    return AskClassification(Vorb2_wincla, *default_button());
  }

  void RunReport() const {
    budget_.IsWanted() ? Vorb2_RptPYGacumc() : Vorb2_RptPYGacum();
    // Cleared only once the report has returned, so that the value does not outlast this run.
    glo.FILTRADO.clear();
  }

  BudgetField budget_{*this, "?CallLookup:4"};
  PeriodField first_{*this, "?CallLookup", PeriodField::Checked::Year};
  PeriodField last_ = PeriodField::LastOfRange(*this, "?CallLookup:3", PeriodField::Checked::Neither);
  LevelField level_{*this, "?CallLookup:2"};
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_WinPyGacum() { income::AccumulatedWindow().Run(); }
