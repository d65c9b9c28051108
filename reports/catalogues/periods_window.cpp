/*
 * Asks for a range of accounting periods and runs the periods catalogue. The range applies when
 * glo.TODAS_CUE is ticked: the box then shows the entries, PrepareReport requires both years, and
 * the filter gains the range. With the box clear, the filter names just the company. The choice
 * reaches the report through glo.ORDEN and glo.FILTRADO.
 */
#include "frame/periods.h"
#include "frame/skeletons/period_field.h"
#include "platform/data/tables.h"
#include "platform/services/lookups.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

const Listed kWindow =
    ListWindow("Vorb2:WinRptCPC", "Periodos Contables",
               "Los períodos contables de la compañía, con sus fechas y su estado. Marque la "
               "casilla para limitar la lista a un rango de períodos.",
               {kPeriodsCatalogueName});

// Holds the year by reference and reads it when the function runs, so the lookup follows what has
// been typed by then. Pass a string that outlives the source, such as a field of glo; a temporary
// would dangle.
CodeSource MonthsOf(const std::string& year) {
  return {cpc, cpc.MES, PLIX0::SLCCPCG, [&year] { cpc = {.COMPANIA = glo.CIAUSR, .ANO = year}; }};
}

// Assigns the company filter before it appends the range, so no range from an earlier run stays
// behind.
void BuildRangeListFilter() {
  glo.ORDEN = Order("CPC:COMPANIA,CPC:ANO,CPC:MES,CPC:NOMPERIODO");
  glo.FILTRADO = Filter("UPPER(CLIP(CPC:COMPANIA)) = UPPER(CLIP(GLO:CIAUSR))");
  if (!glo.TODAS_CUE) return;
  glo.FILTRADO.Append(" AND ?", PeriodRangeFilter("CPC", {glo.ANO, glo.MES}, {glo.ANO_FINAL, glo.MES_FINAL}));
}

class PeriodsWindow : public ParameterWindow {
 public:
  PeriodsWindow() : ParameterWindow(kWindow.name()) {
    // Typing the first period and picking it with the button both pass it on to the last.
    first_.on_typed = first_.on_button = [this] { last_.FillFrom(first_); };
    CheckMonth(first_.month_entry, glo.ANO);
    CheckMonth(last_.month_entry.Tip("Mes Final"), glo.ANO_FINAL);
    last_.year_entry.Tip("Año final");

    AddLine(Check("?GLO:TODAS_CUE", "Seleccionar Periodos", glo.TODAS_CUE)
                .Tip("Todas las Cuentas")
                .OnAccept([this] { ToggleAccountRange(); }));
    AddLine("", {captions_[0]}, {captions_[1]});
    AddLine("Período :", first_.controls(), last_.controls());
    AddReportButton("?Button2", "Reporte", [this] {
      if (PrepareReport()) Vorb2_RptCPC();
    });
    AddExitButton("&Salir");
    Secure({"?GLO:ANO", "?GLO:MES", "?glo:ano_final", "?CallLookup", "?glo:mes_final", "?CallLookup:2",
            "?Button2", "?Close"});
  }

 private:
  // The flag is cleared before the toggle reads it, so the range starts hidden.
  void Init() override {
    glo.TODAS_CUE = false;
    glo.QCL.Free();
    ToggleAccountRange();
  }

  // A month's lookup leaves the year as it was typed.
  void CheckMonth(Control& entry, const std::string& year) {
    entry.OnAccept([this, &entry, &year] { LookupOnAccept(entry, MonthsOf(year)); });
  }

  void ToggleAccountRange() {
    for (const Controls& controls : {captions_, first_.controls(), last_.controls()}) {
      SetVisible(controls, glo.TODAS_CUE);
    }
  }

  // The button runs the report when this returns true. Of the range, the years alone are checked
  // here.
  bool PrepareReport() {
    if (glo.TODAS_CUE && AnyEmpty({glo.ANO, glo.ANO_FINAL})) {
      return Refuse("Debe Indicar los Periodos Contables ", last_.button, "Error");
    }
    BuildRangeListFilter();
    return true;
  }

  Controls captions_{Label("Desde "), Label("Hasta ")};
  PeriodField first_{*this, "?CallLookup", PeriodField::Checked::Year};
  PeriodField last_ = PeriodField::LastOfRange(*this, "?CallLookup:2", PeriodField::Checked::Year);
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_WinRptCPC() { catalogues::PeriodsWindow().Run(); }
