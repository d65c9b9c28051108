/*
 * Takes a period range, an optional budget and a choice of classification fields, and runs the
 * statement by reference. PrepareReport checks the fields, opens the picker and has
 * BuildReferenceFilter turn the answers into glo.ORDEN and glo.FILTRADO. Both must be set before
 * the statement starts, because its driver view is built from them.
 */
#include "classification/conditions.h"
#include "frame/periods.h"
#include "platform/data/tables.h"
#include "platform/runtime/text.h"
#include "reports/income/procedures.h"
#include "reports/income/window_fields.h"

namespace talverin::income {
namespace {

const Listed kWindow{
    {.name = "Vorb2:WinRptSlcPyG",
     .kind = Procedure::Kind::Window,
     .title = "Seleccion de Campos para PyG Por Referencia",
     .help = "Saldos de las cuentas de resultados que llevan índices, agrupados por los campos "
             "que se elijan al pulsar Reporte. Se imprime solo el período inicial.",
     .family = family::kIncome,
     .opens = {kReferenceStatementName, kComparativeReferenceStatementName, kReferencePickerName}}};

// Each chosen row counts twice, as a sort field and as a range: two rows give two more sort fields
// and two more conditions joined by AND.
void BuildReferenceFilter() {
  glo.ORDEN = Order("SAC:COMPANIA,SAC:ANO,SAC:MES,SAC:CUENTA");
  Filter conditions("UPPER(CLIP(SAC:COMPANIA)) = UPPER(CLIP(GLO:CIAUSR)) AND ?",
                    PeriodRangeFilter("SAC", {glo.ANO, glo.MES}, {glo.ANO_FINAL, glo.MES_FINAL}));
  for (const QCL& row : glo.QCL.Chosen()) {
    glo.ORDEN.AddToList(FieldName(Upper(Clip(row.CAMPO))));
    conditions.Append(" AND ?", FilterRangeOf(row));
  }
  // The brackets keep the conditions together when the statement combines them with its own period
  // filter.
  glo.FILTRADO = Filter("(?)", conditions);
}

class ReferenceWindow : public ParameterWindow {
 public:
  ReferenceWindow() : ParameterWindow(kWindow.name()) {
    LookUpAlone(*this, first_.year_entry, cpc.ANO, glo.ANO, glo.MES);
    first_.on_button = [this] { last_.FillFrom(first_); };
    last_.on_typed = [] { TakePeriodRecord(glo.ANO_FINAL, glo.MES_FINAL); };

    AddPageBreakBox();
    budget_.AddLines(*this);
    AddLine("", {Label("Desde")}, {Label("Hasta")});
    AddLine("Periodo :", first_.controls(), last_.controls());
    AddReportButton("?Button1", "Reporte", [this] {
      if (PrepareReport()) budget_.IsWanted() ? Vorb2_RptPyGRefMESc() : Vorb2_RptPyGRefMES();
    });
    AddExitButton("Salir");
    Secure({"?glo:presupuesto", "?CallLookup:2", "?GLO:ANO", "?CallLookup", "?glo:ano_final", "?glo:mes_final",
            "?CallLookup:4", "?GLO:MES", "?Button1", "?Close"});
  }

 private:
  // Rows chosen in an earlier run would otherwise still narrow this one.
  void Init() override { glo.QCL.Free(); }

  // Existence is tested only for a period that is filled in, and the picker opens once both have
  // passed. The filter comes last because it needs the picker's rows; after a cancelled picker,
  // glo keeps its earlier filter.
  bool PrepareReport() {
    if (!first_.IsFilled() || budget_.IsMissing())
      return Refuse("Diligencie Campos de pantalla", first_.button);
    if (!first_.Exists()) return Refuse("Periodo no encontrado", first_.button);
    if (!last_.IsFilled()) return Refuse("Debe Indicar el periodo final en Pantalla ", last_.button);
    if (!last_.Exists()) return Refuse("Periodo no final no encontrado", last_.button);
    if (!RunPicker(Vorb2_winclaPyG, first_.year_entry, "Cancelado en Clasificacion")) return false;
    BuildReferenceFilter();
    return true;
  }

  BudgetField budget_{*this, "?CallLookup:2"};
  PeriodField first_{*this, "?CallLookup", PeriodField::Checked::Neither};
  PeriodField last_ = PeriodField::LastOfRange(*this, "?CallLookup:4", PeriodField::Checked::Year);
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_WinRptSlcPyG() { income::ReferenceWindow().Run(); }
