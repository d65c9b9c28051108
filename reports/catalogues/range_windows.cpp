/*
 * One window class serves the department, city and standard chart lists, and a RangeList tells it
 * what differs. The user picks an order and may tick a box for a range of codes; PrepareReport
 * then writes glo.ORDEN and glo.FILTRADO, and the report runs. The bounds live in fields of glo
 * that Bounds refers to, so the entries and the filter work on the same strings. Departments and
 * cities share one pair of them.
 */
#include <string>

#include "frame/skeletons/code_field.h"
#include "platform/runtime/text.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

const std::string kHowToRestrict =
    " Elija el orden, y marque la casilla para limitar la lista a un rango de códigos.";

const Listed kDepartmentsWindow =
    ListWindow("Vorb2:WinRptDEP", "Informe de Regiones/Departamentos",
               "Los departamentos y regiones, con su país." + kHowToRestrict, {kDepartmentsCatalogueName});

const Listed kCitiesWindow =
    ListWindow("Vorb2:WinRptCIU", "INFORME DE CIUDADES ",
               "Las ciudades, con su departamento y su país." + kHowToRestrict, {kCityListName});

const Listed kChartWindow = ListWindow("Vorb2:WinRptPUC", "Seleccione las Cuentas para el Reporte del PUC",
                                       "El Plan Único de Cuentas." + kHowToRestrict, {kStandardChartName});

/// The two globals that hold a range, and how the filter writes them.
struct Bounds {
  const char* first_entry;
  std::string& first;
  const char* last_entry;
  std::string& last;
  const char* picture;
  // Must treat a bound as compared_code treats the field, or the two sides would differ in letter
  // case or trailing blanks. For accounts, 11a becomes 11A, to match Upper(clip(PUC:Cuenta)).
  std::string (*as_compared)(std::string_view code);
};

const Bounds kCodes{"?glo:desde", glo.DESDE, "?glo:hasta", glo.HASTA, "s20", Clip};
const Bounds kAccounts{"?glo:cuenta", glo.CUENTA, "?glo:cuenta1",
                       glo.CUENTA1,   "s16",      [](std::string_view code) { return Upper(Clip(code)); }};

struct SortChoice {
  // Shown in the drop list, and compared with glo.CLASIFICA to find the field.
  const char* name;
  const char* field;
};

struct RangeList {
  std::string window;
  void (*report)();
  // Null leaves out the framed section.
  const char* heading = nullptr;
  const char* box_text;
  const char* button_text;
  // Init selects Codigo, so each list needs a choice of that name; without it the order would stay
  // empty.
  std::vector<SortChoice> sort_choices;
  // Refers to one of the two constants above, which outlive the window.
  const Bounds& bounds;
  CodeSource codes;
  Filter compared_code;
};

RangeList Regions() {
  return {.window = kDepartmentsWindow.name(),
          .report = Vorb2_RptDEP,
          .box_text = " Seleccionar  Regiones",
          .button_text = "Reporte ",
          .sort_choices = {{"Codigo", "dep:dpto"}, {"Descripcion", "dep:nombre"}, {"Pais", "dep:pais"}},
          .bounds = kCodes,
          .codes = Departments(),
          .compared_code = Filter("clip(dep:dpto)")};
}

RangeList CityList() {
  return {.window = kCitiesWindow.name(),
          .report = Vorb2_RptCiudades,
          .box_text = " Seleccionar  Ciudades",
          .button_text = "&Reporte ",
          .sort_choices = {{"Codigo", "ciu:ciudad"},
                           {"Descripcion", "ciu:nombre"},
                           {"Departamento", "dep:nombre"},
                           {"Pais", "dep:pais"}},
          .bounds = kCodes,
          .codes = Cities(),
          .compared_code = Filter("clip(ciu:ciudad)")};
}

RangeList StandardChart() {
  return {.window = kChartWindow.name(),
          .report = Vorb2_RptPUC,
          .heading = "PLAN UNICO DE CUENTAS",
          .box_text = " Seleccionar  Cuentas",
          .button_text = "&Reporte",
          .sort_choices = {{"Codigo", "PUC:Cuenta"}, {"Descripcion", "PUC:NomCuenta"}},
          .bounds = kAccounts,
          .codes = StandardAccounts(),
          .compared_code = Filter("Upper(clip(PUC:Cuenta))")};
}

class RangeWindow : public ParameterWindow {
 public:
  // The base reads list.window before the list is moved into list_, since a base is built ahead of
  // the members.
  explicit RangeWindow(RangeList list) : ParameterWindow(list.window), list_(std::move(list)) {
    Control& order = Drop("?GLO:CLASIFICA", glo.CLASIFICA, "").Tip("Clasificacion");
    for (const SortChoice& choice : list_.sort_choices) order.choices.push_back(choice.name);
    range_.last.entry.Tip("Cuenta Hasta");

    if (list_.heading) AddSection(Section::Frame::Group, list_.heading);
    AddLine("Clasificacion :", {order});
    AddLine(Check("?GLO:TODAS_CUE", list_.box_text, glo.TODAS_CUE).Tip("Todas las Cuentas").OnAccept([this] {
      ToggleAccountRange();
    }));
    AddLine("Desde :", range_.first.controls());
    AddLine("Hasta :", range_.last.controls());
    AddReportButton("?Button2", list_.button_text, [this] {
      if (PrepareReport()) list_.report();
    });
    AddExitButton("&Salir");
    // These names must match those given to the entries, lookups and buttons.
    Secure({bounds_.first_entry, "?CallLookup", bounds_.last_entry, "?CallLookup:2", "?Button2", "?Close"});
  }

 private:
  void Init() override {
    glo.TODAS_CUE = false;
    glo.CLASIFICA = "Codigo";
    ToggleAccountRange();
  }

  void ToggleAccountRange() { SetVisible(range_.controls(), glo.TODAS_CUE); }

  // With the box ticked, both bounds must be filled; with it clear, they are neither checked nor
  // used.
  bool PrepareReport() {
    if (glo.TODAS_CUE && AnyEmpty({bounds_.first, bounds_.last})) {
      return Refuse("Debe Indicar Campos de Pantalla ", range_.first.button);
    }
    BuildRangeListFilter();
    return true;
  }

  // Both globals are emptied first, because the windows share them and an earlier filter would
  // otherwise still stand when the box is clear.
  void BuildRangeListFilter() const {
    glo.ORDEN.clear();
    glo.FILTRADO.clear();
    for (const SortChoice& choice : list_.sort_choices) {
      if (SameText(choice.name, glo.CLASIFICA)) glo.ORDEN = Order(FieldName(choice.field));
    }
    if (!glo.TODAS_CUE) return;
    // Both ends belong to the range, and codes compare as text: from 11 to 12 takes in 1105 but
    // not 1205, which sorts after 12.
    glo.FILTRADO = Filter("? >= ? AND ? <= ?", list_.compared_code, bounds_.as_compared(bounds_.first),
                          list_.compared_code, bounds_.as_compared(bounds_.last));
  }

  // Keep these three in this order: bounds_ is taken from list_, range_ is built from both, and
  // members are built as they are declared.
  const RangeList list_;
  const Bounds& bounds_ = list_.bounds;
  CodeRange range_{*this,         {bounds_.first_entry, "?CallLookup"},
                   bounds_.first, {bounds_.last_entry, "?CallLookup:2"},
                   bounds_.last,  bounds_.picture,
                   list_.codes};
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_WinRptDEP() { catalogues::RangeWindow(catalogues::Regions()).Run(); }

void talverin::Vorb2_WinRptCIU() { catalogues::RangeWindow(catalogues::CityList()).Run(); }

void talverin::Vorb2_WinRptPUC() { catalogues::RangeWindow(catalogues::StandardChart()).Run(); }
