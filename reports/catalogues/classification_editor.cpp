/*
 * Edits the from and to bounds of one classification row for the three catalogues. The row's label
 * selects a field description, which decides how a bound is entered: by lookup, by a button that
 * switches between two codes, or as free text. The base editor does the rest, calling back here
 * for the lookup source, the check and the button.
 */
#include "classification/row_editor.h"
#include "platform/runtime/text.h"
#include "reports/catalogues/classification_fields.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

const Listed kCityEditor{RowEditorListing(kCityRowEditorName)};

const Listed kAccountEditor{RowEditorListing(kAccountRowEditorName)};

const Listed kThirdPartyEditor{RowEditorListing(kThirdPartyRowEditorName)};

class CatalogueRowEditor : public RowEditor {
 public:
  CatalogueRowEditor(const std::string& procedure, const ClassificationFields& fields) : RowEditor(procedure) {
    // A label that is not in the table leaves field_ empty, with no lookup and no switched codes.
    if (const ClassificationField* field = FindByLabel(fields, qcl.CLASIFICA)) field_ = *field;
  }

 private:
  void Init() override {
    if (field_.switched_codes.empty()) return;
    // Both bounds start at the first code, so a switched field never opens with a value that the
    // toggle cannot recognize.
    SwitchTo(0, from_);
    SwitchTo(0, to_);
  }

  std::optional<CodeSource> SourceOfCodes() const override {
    return field_.lookup ? std::optional(field_.lookup()) : std::nullopt;
  }

  // Only a code can be checked. A name is taken as typed: "A" to "M" is a fair range, though it names nobody.
  bool CheckTyped(Bound& bound) override {
    const std::optional<CodeSource> source = SourceOfCodes();
    // The source's field counts as a code only if it is the last field of its record's key. A
    // source redirected to a name, such as the account's NOMCUENTA, fails that test and skips the
    // check.
    const bool is_code = source && source->code == source->record.KeyFields().back();
    return !is_code || RowEditor::CheckTyped(bound);
  }

  void PressButton(Bound& bound) override {
    // Switched fields have nothing to look up, so their button toggles the value instead.
    if (!field_.switched_codes.empty()) return ToggleCodeValue(bound);
    RowEditor::PressButton(bound);
    // The picked value may be longer than a bound can hold, as names can be, so it is cut to
    // kBoundWidth.
    bound.code = Left(bound.code, kBoundWidth);
  }

  void ToggleCodeValue(Bound& bound) {
    for (const int which : {0, 1}) {
      // Returning at once matters: after switching from 0 to 1, a further pass would find code 1
      // and switch straight back. A bound that matches neither code is left alone.
      if (SameText(bound.code, field_.switched_codes[which].code)) return SwitchTo(1 - which, bound);
    }
  }

  // The button shows what the next press will set.
  void SwitchTo(int which, Bound& bound) const {
    bound.code = field_.switched_codes[which].code;
    bound.button.text = field_.switched_codes[1 - which].button_text;
  }

  ClassificationField field_{};
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_FrmQCLCIU() {
  catalogues::CatalogueRowEditor(catalogues::kCityEditor.name(), catalogues::CityFields()).Run();
}

void talverin::Vorb2_FrmQCLCUE() {
  catalogues::CatalogueRowEditor(catalogues::kAccountEditor.name(), catalogues::AccountFields()).Run();
}

void talverin::Vorb2_FrmQCLPRO() {
  catalogues::CatalogueRowEditor(catalogues::kThirdPartyEditor.name(), catalogues::ThirdPartyFields()).Run();
}
