/*
 * Lets the user choose the fields that break up the reference statement and builds its break
 * expression from them. ReferencePicker loads the fields on offer, and the chosen rows stay in
 * glo.QCL, where VORB2_DISRMPTOPYG finds them.
 */
#include "classification/break_builder.h"
#include "classification/picker.h"
#include "classification/row_editor.h"
#include "reports/income/procedures.h"

namespace talverin::income {
namespace {

const Listed kPicker{PickerListing(kReferencePickerName, kReferenceRowEditorName)};
const Listed kEditor{RowEditorListing(kReferenceRowEditorName)};
const Listed kBreakBuilder{BreakBuilderListing("VORB2:DISRMPTOPYG", "resultados por referencia")};

class ReferencePicker : public ClassificationPicker {
 public:
  ReferencePicker() : ClassificationPicker(kPicker.name()) { AddClassificationList(Vorb2_FrmQCLPyG); }

 private:
  void LoadClassifications() override {
    LoadDimensions({"Ubicaciones", "CCosto", "Area", "Depto", "Producto", "Grupo", "SubGrupo", "Seccion",
                    "Sucursal", "Tercero"},
                   "SAC:");
  }
};

}  // namespace

}  // namespace talverin::income

// Fields keep the order of the chosen rows, the same one in which the reference window adds them
// to the sort order.
void talverin::VORB2_DISRMPTOPYG() {
  std::vector<BreakField> fields;
  for (const QCL& row : glo.QCL.Chosen()) fields.push_back(BalanceBreakField(row));
  BuildBreakExpression(fields);
}

void talverin::Vorb2_winclaPyG() { income::ReferencePicker().Run(); }

void talverin::Vorb2_FrmQCLPyG() { RowEditor(income::kEditor.name()).Run(); }
