/*
 * Runs the classification picker for movement lines under its own exported name, offering ten
 * dimensions whose values come from the movement record and handing its list the movement row
 * editor to set each row's bounds.
 */
#include "classification/picker.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kPicker{PickerListing(kMovementPickerName, kMovementRowEditorName)};

class MovementPicker : public ClassificationPicker {
 public:
  MovementPicker() : ClassificationPicker(kPicker.name()) {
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

}  // namespace talverin::journal

void talverin::Vorb2_winclaMCH() { journal::MovementPicker().Run(); }
