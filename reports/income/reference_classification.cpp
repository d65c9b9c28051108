#include "classification/break_builder.h"
#include "classification/picker.h"
#include "classification/row_editor.h"
#include "reports/income/procedures.h"

namespace talverin {
namespace {

const Listed kPicker{PickerListing("Vorb2:winclaPyG")};
const Listed kEditor{RowEditorListing("Vorb2:FrmQCLPyG")};
const Listed kBreakBuilder{BreakBuilderListing("VORB2:DISRMPTOPYG", "resultados por referencia")};

class ReferencePicker : public ClassificationPicker {
 public:
  ReferencePicker() : ClassificationPicker("Vorb2:winclaPyG") { AddClassificationList(Vorb2_FrmQCLPyG); }

 private:
  void LoadClassifications() override {
    LoadDimensions({"Ubicaciones", "CCosto", "Area", "Depto", "Producto", "Grupo", "SubGrupo", "Seccion",
                    "Sucursal", "Tercero"},
                   "SAC:");
  }
};

}  // namespace

void Vorb2_winclaPyG() { ReferencePicker().Run(); }

void Vorb2_FrmQCLPyG() { RowEditor("Vorb2:FrmQCLPyG").Run(); }

void VORB2_DISRMPTOPYG() {
  std::vector<BreakField> fields;
  for (const QCL& row : glo.QCL.Chosen()) fields.push_back(BalanceBreakField(row));
  BuildBreakExpression(fields);
}

}  // namespace talverin
