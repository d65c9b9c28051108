/*
 * Lets the user restrict, order and group the cities, accounts or third-parties catalogue before
 * it prints. A shared window loads the catalogue's fields into glo.QCL, and Continue turns the
 * chosen rows into glo.ORDEN and glo.FILTRADO before it calls the report, which takes no
 * arguments. Init empties and refills glo.QCL, so rows from an earlier window do not carry over.
 */
#include <string>

#include "classification/picker.h"
#include "platform/runtime/text.h"
#include "reports/catalogues/classification_fields.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

// Defined ahead of the windows below because the constants of one file are built in the order in
// which they are written, and their help texts append this one.
const std::string kHowToClassify =
    " Elija un campo y pulse Indicar Clasificacion para darle prioridad y rango; sin ninguno se imprime todo.";

const Listed kCitiesWindow = ListWindow("Vorb2:winclaCIU", "Catalogo de Cuidades",
                                        "Las ciudades, agrupadas por departamento o por país." + kHowToClassify,
                                        {kCitiesCatalogueName, kCityRowEditorName});

const Listed kAccountsWindow =
    ListWindow("Vorb2:winclaCUE", "Catalogo de Cuentas",
               "El plan de cuentas de la compañía. El detallado puede mostrar los índices de cada cuenta, las "
               "cuentas que afecta y sus cuentas de cierre." +
                   kHowToClassify,
               {kAccountsCatalogueName, kAccountRowEditorName});

const Listed kThirdPartiesWindow = ListWindow(
    "Vorb2:winclaPRO", "Catalogo de Terceros",
    "Los terceros. El detallado muestra además su dirección, sus teléfonos y su banco." + kHowToClassify,
    {kThirdPartiesCatalogueName, kThirdPartyRowEditorName});

struct ClassifiedCatalogue {
  std::string window;
  const ClassificationFields& fields;
  void (*row_editor)();
  void (*report)();
  // Comes before the chosen fields. Left out for cities, whose order then starts empty.
  Order order_start;
};

// A bound that fills its width may be the start of a longer name, which sorts after it. The last character of
// all, put behind the bound, takes that name in. One blank at the cut is lost when a bound is typed.
std::string UpperLimit(const std::string& bound) {
  // A bound of 20 characters gives 0 and gets the last character at once; one of 19 gives 1 and
  // gets its lost blank back first. One of 12 gives 8 and is compared as it stands, clipped.
  const int spare = kBoundWidth - Length(bound);
  if (spare != 0 && spare != 1) return Clip(bound);
  return bound + std::string(spare, ' ') + "\U0010FFFF";
}

class ClassificationWindow : public ClassificationPicker {
 public:
  explicit ClassificationWindow(ClassifiedCatalogue catalogue)
      : ClassificationPicker(catalogue.window), catalogue_(std::move(catalogue)) {
    AddPageBreakBox();
  }

 protected:
  // Left to the derived constructors, so that a window can put its own sections and options ahead
  // of the field list.
  void AddFieldList() { AddClassificationList(catalogue_.row_editor); }

  void Init() override {
    glo.QCL.Free();
    LoadClassifications();
  }

 private:
  void LoadClassifications() override {
    for (const ClassificationField& field : catalogue_.fields) {
      glo.QCL.Add({.CLASIFICA = field.label, .CAMPO = field.column});
    }
  }

  void Continue() override {
    BuildCatalogueFilter();
    catalogue_.report();
  }

  // Chosen rows A and B add A, B to the starting order and give the filter (A >= a1 AND A <= a2
  // And B >= b1 AND B <= b2), so a record must lie within both ranges.
  void BuildCatalogueFilter() const {
    glo.ORDEN = catalogue_.order_start;
    Filter ranges;
    for (const QCL& row : glo.QCL.Chosen()) {
      const Filter field = FieldName(row.CAMPO);
      glo.ORDEN.AddToList(field);
      const Filter range("? >= ? AND ? <= ?", field, Clip(row.DESDE), field, UpperLimit(row.HASTA));
      ranges = ranges.empty() ? range : Filter("? And ?", ranges, range);
    }
    if (!ranges.empty()) glo.FILTRADO = Filter("(?)", ranges);
    // Without a starting order or a chosen row, as can happen for cities, the catalogue's first
    // field orders the list. front() needs the field list not to be empty.
    if (glo.ORDEN.empty()) glo.ORDEN = Order(FieldName(catalogue_.fields.front().column));
  }

  ClassifiedCatalogue catalogue_;
};

class CitiesWindow : public ClassificationWindow {
 public:
  CitiesWindow() : ClassificationWindow({kCitiesWindow.name(), CityFields(), Vorb2_FrmQCLCIU, Vorb2_RptCIU}) {
    AddFieldList();
  }
};

class AccountsWindow : public ClassificationWindow {
 public:
  AccountsWindow()
      : ClassificationWindow(
            {kAccountsWindow.name(), AccountFields(), Vorb2_FrmQCLCUE, Vorb2_RptCUE, Order("CUE:Cuenta")}) {
    AddSection(Section::Frame::Group, "Detalle de :");
    for (Control& option : detail_options_) AddLine(option);
    AddSection(Section::Frame::None);
    AddReportKind().OnAccept([this] { ToggleDetailOptions(); });
    AddFieldList();
  }

 private:
  // The report kind is set before the toggle reads it, so the three detail options start cleared
  // and hidden.
  void Init() override {
    glo.TIP_INF = "Resumido";
    Clear({glo.DETALLE_IN, glo.DETALLE_AF, glo.DETALLE_CI});
    ToggleDetailOptions();
    ClassificationWindow::Init();
  }

  void ToggleDetailOptions() { SetVisible(detail_options_, SameText(glo.TIP_INF, "Detallado")); }

  Controls detail_options_{
      Check("?GLO:DETALLE_IN", "Indice ", glo.DETALLE_IN)
          .Tip("Muestra los indices de cada cuenta con sus\nrespectivos valores"),
      Check("?GLO:DETALLE_AF", "Afectadas ", glo.DETALLE_AF)
          .Tip("Muerstra para cada items las cuentas afectadas\ndentro del plan de cuentas"),
      Check("?GLO:DETALLE_CI", "Cierres ", glo.DETALLE_CI).Tip("Muestra las cuentas de cierre")};
};

class ThirdPartiesWindow : public ClassificationWindow {
 public:
  ThirdPartiesWindow()
      : ClassificationWindow(
            {kThirdPartiesWindow.name(), ThirdPartyFields(), Vorb2_FrmQCLPRO, Vorb2_RptPRO, Order("Pro:cia")}) {
    AddReportKind();
    AddFieldList();
  }

 private:
  void Init() override {
    glo.TIP_INF = "Resumido";
    ClassificationWindow::Init();
  }
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_winclaCIU() { catalogues::CitiesWindow().Run(); }

void talverin::Vorb2_winclaCUE() { catalogues::AccountsWindow().Run(); }

void talverin::Vorb2_winclaPRO() { catalogues::ThirdPartiesWindow().Run(); }
