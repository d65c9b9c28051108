#include "classification/picker.h"
#include "reports/journal/procedures.h"

namespace talverin {
namespace {

const Listed kPicker{PickerListing("Vorb2:winclaMCH")};

class MovementPicker : public ClassificationPicker {
 public:
  MovementPicker() : ClassificationPicker("Vorb2:winclaMCH") {
    AddClassificationList(Vorb2_FrmQCLMCH);
    Find("?Button2")->icon.clear();
  }

 private:
  void LoadClassifications() override {
    LoadDimensions({"Ubicacion", "CCosto", "Area", "Depto", "Producto", "Grupo", "SubGrupo", "Seccion",
                    "Sucursal", "Tercero"},
                   "MCH.");
  }
};

}  // namespace

void Vorb2_winclaMCH() { MovementPicker().Run(); }

}  // namespace talverin
