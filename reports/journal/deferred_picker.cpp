/*
 * Offers the posted deferred items for selection and shows the posted instalments of the
 * highlighted one below. Moving the highlight calls ShowInstalments, which refilters the second
 * list and then checks that the concepts of its instalments exist. shown_item_ remembers whose
 * instalments are on display, so the work is done once per change of item.
 */
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/journal/documents.h"
#include "reports/journal/list_picker.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kPicker{{.name = kDeferredPickerName,
                      .kind = Procedure::Kind::Dialog,
                      .title = "Seleccionar Diferido",
                      .help = "Los diferidos ya contabilizados. Debajo están las cuotas contabilizadas del que "
                              "esté resaltado."}};

constexpr const char* kNoDataCode = "02000";

// The key comes from dfri, so that record must already hold the instalment in question; on success
// the concept is left in cpd.
bool ReadConcept() { return Read(cpd, {glo.CIAUSR, dfri.CONCEPTO}); }

BrowseClass DeferredItems() {
  return {dfr,
          {{"Compromiso", dfr.N_FACTURA, "s16"},
           {"Tercero", dfr.IDTERCERO, "s20"},
           {"Transacción", dfr.TRANSACCION, "s16"},
           {"Fecha Inicial", dfr.F_INICIAL, "D10."},
           {"Fecha Final", dfr.F_FINAL, "D10."},
           {"Tipo de Calendario", dfr.CALENDARIO, "s1"},
           {"Valor del Diferido", dfr.VALOR_DIFERIDO, "n17.2"},
           {"Valor Total", dfr.VALOR_TOTAL, "n17.2"},
           {"Valor Acumulado", dfr.VALOR_ACUMULADO, "n17.2"},
           {"MCPCNS", dfr.MCPCNS, "s40"}}};
}

// The description is looked up as a row is shown. A concept that can't be read gives an empty cell
// here, with no prompt.
BrowseClass Instalments() {
  return {dfri,
          {{"Cuota", dfri.CUOTA, "n-7"},
           {"Concepto", dfri.CONCEPTO, "s16"},
           {"Descripción", [] { return ReadConcept() ? cpd.DESCRIPCION : ""; }, "s30"},
           {"Valor", dfri.VALOR, "n17.4"},
           {"Fecha de Contabilización", dfri.F_CONTABLE, "D10."},
           {"Naturaleza", dfri.NATURALEZA, "s2"},
           {"MCPCNS", dfri.MCPCNS, "s40"}}};
}

// A non-empty MCPCNS marks a record as posted. The same condition serves the items and their
// instalments, as both tables have the two columns.
Sql Posted() { return Sql("COMPANIA = ? AND MCPCNS <> ''", glo.CIAUSR); }

// Not in the list itself, which would prompt again each time that it reads a row anew.
void CheckConcepts(const Sql& instalments) {
  for (const DFRI& row : Select<DFRI>(Sql("SELECT * FROM DFRI WHERE ?", instalments))) {
    if (!ReadConcept()) Stop("No existe el concepto " + Quotable(row.CONCEPTO) + "  " + kNoDataCode);
  }
}

class DeferredPicker : public ListPicker {
 public:
  DeferredPicker() : ListPicker(kPicker.name(), DeferredItems(), "Salir") {
    rows_.on_highlight = [this] { ShowInstalments(); };
    rows_.on_locate = [this](const std::string& item) { rows_.HighlightAfter(Sql("CNSDFR < ?", item)); };
    instalments_.on_locate = [this](const std::string& number) {
      // Until an item has been shown the instalment list has no filter of its own, so locating is
      // ignored. CUOTA is a number, hence the conversion of the typed text.
      if (shown_item_) instalments_.HighlightAfter(Sql("CUOTA < ?", ConsecutiveOf(number)));
    };

    AddSection(Section::Frame::Tab, "Por Compromiso");
    AddLine(list_);
    AddSection(Section::Frame::Tab, "Items");
    AddLine(List("?LIST", instalments_));
    Secure({"?Select:2", "?Close", "?Help"});
  }

 private:
  void Init() override { rows_.SetFilter(Posted()); }

  void ShowInstalments() {
    // Highlighting the same item again stops here, which avoids a second round of prompts about
    // its concepts. An empty optional equals no string, so the first item always gets through. If
    // no row can be read, the instalments on display stay.
    if (!rows_.ReadHighlighted() || shown_item_ == dfr.CNSDFR) return;
    shown_item_ = dfr.CNSDFR;
    // The list and the concept check share this condition, so the prompts concern exactly the
    // instalments listed.
    const Sql of_item = Posted().Append(" AND CNSDFR = ?", dfr.CNSDFR);
    instalments_.SetFilter(of_item);
    CheckConcepts(of_item);
  }

  BrowseClass instalments_ = Instalments();
  std::optional<std::string> shown_item_;
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_SlcDFRcont() { journal::DeferredPicker().Run(); }
