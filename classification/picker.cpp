/*
 * Runs the window where the user gives dimensions a priority and a range before a report. The
 * queue is loaded when the window opens, if it is empty, so earlier choices survive a second
 * visit. Editing goes through the global `qcl`: the highlighted row is fetched into it, the row
 * editor changes it, and the row is then found again by label. Continuing empties the old filter
 * and order, hands over to the subclass's step and leaves a flag that decides the final response.
 */
#include "classification/picker.h"

#include <algorithm>

#include "classification/row_editor.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"
#include "platform/services/gruv.h"

namespace talverin {
namespace {

const Listed kPicker{PickerListing(kBalancePickerName, kBalanceRowEditorName)};

class BalancePicker : public ClassificationPicker {
 public:
  BalancePicker() : ClassificationPicker(kPicker.name()) { AddClassificationList(Vorb2_FrmQCL, "s60"); }

 private:
  void LoadClassifications() override {
    LoadDimensions({"Ubicacion", "Tercero", "Ccosto", "Area", "Depto", "Producto", "Grupo", "SubGrupo",
                    "Seccion", "Sucursal"},
                   "SAC.");
  }

  void Continue() override {
    glo.SQL.clear();
    ClassificationPicker::Continue();
  }
};

std::optional<QCL> LoadClassification(const char* name) {
  // Third parties have no reference table to look up, so the row is made from the name alone.
  if (SameText(name, "Tercero")) return QCL{.CLASIFICA = name};
  glo.INDICE = name;
  const std::string label = VERDTR(name);
  // A label that matches no dimension gives no row, and the dimension is left out of the list.
  if (!FindDimension(label)) return std::nullopt;
  return QCL{.CLASIFICA = label, .IND_CIA = dtr.IND_CIA == 1};
}

}  // namespace

std::vector<ListModel::Column> ClassificationPicker::QueueRows::Columns() const {
  return {
      {"Prioridad", "n3"}, {"Clasificacion", label_picture}, {"Desde", "s20"}, {"Hasta", "s20"}, {"", "s40"}};
}

int ClassificationPicker::QueueRows::Count() { return static_cast<int>(glo.QCL.rows().size()); }

std::string ClassificationPicker::QueueRows::Text(int row, int column) {
  const QCL& shown = glo.QCL.rows().at(row);
  // Paired by position with Columns(), so the two lists must change together.
  const Value values[] = {shown.CNS, shown.CLASIFICA, shown.DESDE, shown.HASTA, shown.CAMPO};
  return Columns().at(column).picture.Format(values[column]);
}

void ClassificationPicker::Run() {
  ParameterWindow::Run();
  // Set after the window has ended, so that it replaces the response of a window that was closed
  // in some other way after continuing.
  if (continued_) GLOBALRESPONSE = Response::Completed;
}

void ClassificationPicker::AddClassificationList(void (*row_editor)(), Picture label_picture) {
  // Takes row_editor by value, because the button calls this long after the function has returned.
  const auto edit_row = [this, row_editor] { EditRow(row_editor); };
  rows_.label_picture = label_picture;
  AddSection(Section::Frame::Tab, "Indicar Forma de Clasificacion");
  Control& edit = AddButton(Button("?Button2", "Indicar Clasificacion", edit_row).Icon("autorizac.ico"));
  // Accepting a row is passed on to the edit button, so both ways in end at EditRow. The captured
  // reference is to the control itself, not to a local.
  AddLine(List("?GLO:QCL", rows_).OnAccept([this, &edit] { Accept(edit); }));
  AddReportButton("?Button3", "Continuar con Informe", [this] { TakeContinue(); });
  AddCloseButton("?Cancel", "Cancelar", "cancelar.ico").OnAccept([this] {
    // A picker that stayed open after continuing has already set the flag, so cancelling has to
    // take it back.
    continued_ = false;
    Close();
  });
  Secure({"?Button2", "?Button3", "?Cancel"});
}

void ClassificationPicker::Init() {
  if (glo.QCL.empty()) LoadClassifications();
}

void ClassificationPicker::EditRow(void (*row_editor)()) {
  // Also covers an empty list, where row 0 is not below a count of 0.
  if (rows_.highlighted() >= rows_.Count()) return;
  glo.QCL.Get(rows_.highlighted());
  row_editor();

  // Its priority may have moved the row.
  const std::vector<QCL>& rows = glo.QCL.rows();
  // The old position can't be reused. RowIs compares with the label still in `qcl`, which the
  // editor shows but gives no entry for.
  const auto edited =
      std::find_if(rows.begin(), rows.end(), [](const QCL& row) { return RowIs(row.CLASIFICA); });
  rows_.Highlight(static_cast<int>(edited - rows.begin()));
}

void ClassificationPicker::TakeContinue() {
  // This just informs: the report goes on without a classification.
  if (glo.QCL.Chosen().empty()) Notify("No Indico Clasificacion");
  // Emptied before Continue(), so that a subclass can fill them anew there.
  glo.FILTRADO.clear();
  glo.ORDEN.clear();
  Continue();
  continued_ = true;
}

void LoadDimensions(std::initializer_list<const char*> names,
                    const std::function<std::string(const Dimension&)>& column_of) {
  for (const char* name : names) {
    std::optional<QCL> row = LoadClassification(name);
    if (!row) continue;
    // Looks up the row's label, which may differ from the name asked for. LoadClassification has
    // already found its dimension, except for "Tercero", which must be among the dimensions.
    row->CAMPO = column_of(*FindDimension(row->CLASIFICA));
    glo.QCL.Add(*row);
  }
}

void LoadDimensions(std::initializer_list<const char*> names, const std::string& column_prefix) {
  LoadDimensions(names, [&](const Dimension& dimension) { return column_prefix + dimension.picker_column; });
}

Procedure PickerListing(std::string name, std::string row_editor) {
  return {.name = std::move(name),
          .kind = Procedure::Kind::Dialog,
          .title = "Seleccion de Campos de Clasificacion",
          .help =
              "Elija un campo y pulse Indicar Clasificacion para darle prioridad y rango. El informe se limita "
              "a esos rangos y se agrupa por los campos elegidos, en orden de prioridad.",
          .opens = {std::move(row_editor)}};
}

void Vorb2_wincla() { BalancePicker().Run(); }

}  // namespace talverin
