/*
 * Edits the lower and upper bound of one classification row, deciding by the kind of row whether
 * they are codes or dates. A date row keeps day numbers in the bounds and shows their text in two
 * extra fields that take the place of the code entries. Kinds of row not treated here go to the
 * base editor.
 */
#include "classification/row_editor.h"
#include "platform/runtime/text.h"
#include "platform/services/dialogs.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kEditor{RowEditorListing(kMovementRowEditorName)};

// The bounds of a "Fecha" row are day numbers.
Date DateOf(const std::string& bound) {
  Date date;
  Field(date.number).Set(bound);
  return date;
}

std::string DateText(const std::string& bound) { return Picture("d6.").Format(DateOf(bound)); }

/// Besides the dimensions, it edits ranges of dates, documents, accounts and voucher types.
class MovementRowEditor : public RowEditor {
 public:
  MovementRowEditor() : RowEditor(kEditor.name()) {
    bounds_line_->cells = {{from_.entry, first_date_, from_.button}, {to_.entry, last_date_, to_.button}};
    Secure({"?QCL:DESDE", "?Button3", "?QCL:HASTA", "?Button4", "?loc:Fechadesde", "?loc:fechahasta",
            "?Button2", "?Cancel"});
  }

 private:
  void Init() override {
    const bool of_dates = RowIs("Fecha");
    SetVisible({from_.entry, to_.entry}, !of_dates);
    SetVisible({first_date_, last_date_}, of_dates);
    if (!of_dates) return;
    // The text goes one way, from the bounds to these fields, so typing here would not reach a
    // bound; dates change through the buttons.
    SetEnabled({first_date_, last_date_}, false);
    from_.button.text = to_.button.text = "C";
    ShowDates();
  }

  std::optional<CodeSource> SourceOfCodes() const override {
    if (RowIs("Cuenta")) return PostingAccounts();
    if (RowIs("Comprobantes")) return VoucherTypes();
    return RowEditor::SourceOfCodes();
  }

  bool CheckTyped(Bound& bound) override {
    // The short circuit accepts documents and dates as they stand; other rows go on to the base
    // check.
    return RowIs("Documento") || RowIs("Fecha") || RowEditor::CheckTyped(bound);
  }

  void PressButton(Bound& bound) override {
    if (RowIs("Fecha")) return ChooseDate(bound);
    if (RowIs("Comprobantes")) return ChooseVoucherType(bound);
    RowEditor::PressButton(bound);
  }

  void ChooseDate(Bound& bound) {
    const Date chosen = O_CALENDAR(DateOf(bound.code));
    if (chosen.IsSet()) bound.code = std::to_string(chosen.number);
    // A lower date also fills a blank upper one: with day 80000 chosen and nothing above, both
    // bounds become 80000.
    if (&bound == &from_ && IsBlank(to_.code)) to_.code = from_.code;
    ShowDates();
  }

  // Both buttons open the list at the lower bound.
  void ChooseVoucherType(Bound& bound) {
    std::string chosen = from_.code;
    // The lookup works on a copy, so giving it up leaves the bound as it was.
    if (LookUp(chosen, VoucherTypes().Direct())) bound.code = chosen;
  }

  void ShowDates() { loc = {DateText(from_.code), DateText(to_.code)}; }

  struct {
    std::string FECHADESDE, FECHAHASTA;
  } loc;

  Control& first_date_ = Entry("?loc:Fechadesde", loc.FECHADESDE, "s20").Tip("Fecha Desde");
  Control& last_date_ = Entry("?loc:fechahasta", loc.FECHAHASTA, "s20").Tip("Fecha Hasta");
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_FrmQCLMCH() { journal::MovementRowEditor().Run(); }
