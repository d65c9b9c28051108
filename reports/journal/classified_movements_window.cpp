/*
 * Asks for a range of periods and whether to classify, then runs the movement report.
 * PrepareReport checks the entries and, for a classified report, has the user choose ranges in the
 * picker; the choices reach the report through glo, chiefly glo.QCL. The window empties that queue
 * when it opens and when it closes, but not between runs.
 */
#include "frame/skeletons/period_field.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kWindow{{.name = "Vorb2:WinRptMCH",
                      .kind = Procedure::Kind::Window,
                      .title = "Movimientos Diario Clasificado",
                      .help =
                          "Todos los movimientos de un rango de períodos, por cuenta. Clasificado, se limita a "
                          "los rangos elegidos y totaliza cada grupo.",
                      .family = family::kJournal,
                      .opens = {kClassifiedMovementsName, kMovementPickerName}}};

class ClassifiedMovementsWindow : public ParameterWindow {
 public:
  ClassifiedMovementsWindow() : ParameterWindow(kWindow.name()) {
    // A first period, typed or looked up, is passed on to the last one, so a single month needs
    // entering just once.
    first_.on_typed = first_.on_button = [this] { last_.FillFrom(first_); };

    AddSection(Section::Frame::Group);
    AddPageBreakBox();
    AddLine(ClassifiedBox().Tip("Clasificado ?"));
    AddLine("", {Label("Desde")}, {Label("Hasta")});
    AddLine("Período :", first_.controls(), last_.controls());
    AddReportButton("?Button1", "Informe", [this] {
      if (PrepareReport()) Vorb2_RptMCH();
    });
    AddExitButton("Salir");
    Secure({"?glo:ano_incial", "?glo:mes_inicial", "?CallLookup", "?glo:ano_final", "?glo:mes_final",
            "?CallLookup:4", "?Button1", "?Close"});
  }

 private:
  void Init() override {
    // The queue is global, so rows left by an earlier user of it would otherwise appear as this
    // window's choice.
    glo.QCL.Free();
    Clear({glo.SALTO, glo.CLASIFICADO, glo.ANO_INCIAL, glo.MES_INICIAL, glo.ANO_FINAL, glo.MES_FINAL});
  }

  void Kill() override { glo.QCL.Free(); }

  bool PrepareReport() {
    // Both periods are checked before the picker opens; a refusal returns the user to the first
    // year.
    if (!first_.IsFilled() || !last_.IsFilled()) {
      return Refuse("Debe Indicar Campos de Pantalla ", first_.year_entry);
    }
    // The queue is not emptied, so that a second run starts from the first one's choice.
    return !glo.CLASIFICADO || RunPicker(Vorb2_winclaMCH, first_.year_entry, "Cancelado en Clasificacion");
  }

  PeriodField first_ = PeriodField::FirstOfRange(*this, "?CallLookup", PeriodField::Checked::Year);
  PeriodField last_ = PeriodField::LastOfRange(*this, "?CallLookup:4", PeriodField::Checked::Year);
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_WinRptMCH() { journal::ClassifiedMovementsWindow().Run(); }
