/*
 * Lets the user choose ranges and prints the catalogue of third-party balances from them. Init
 * fills the shared classification list, the row editor sets the ranges, and Continue turns the
 * chosen rows into glo.SQL, picks the period that drives the report and runs it. The list and the
 * statement are globals, so they must be ready before the report starts.
 */
#include "classification/conditions.h"
#include "classification/picker.h"
#include "classification/row_editor.h"
#include "platform/data/select.h"
#include "platform/runtime/text.h"
#include "reports/third_party/procedures.h"

namespace talverin::third_party {
namespace {

const Listed kWindow{{.name = kBalanceCatalogueWindowName,
                      .kind = Procedure::Kind::Window,
                      .title = "Catalogo de Saldos por Tercero",
                      .help =
                          "Los saldos de cada tercero en todos los períodos; el detallado muestra además los "
                          "movimientos. Entra todo saldo que caiga en alguno de los rangos indicados.",
                      .family = family::kThirdParty,
                      .opens = {kBalanceCatalogueName, kBalanceCatalogueRowEditorName}}};
const Listed kEditor{RowEditorListing(kBalanceCatalogueRowEditorName)};

// The spelling shows in the list and in the report's headings.
std::string FieldOf(const Dimension& dimension) {
  for (const char* field : {"SAC:Ubicacion", "SAC:CentroCosto", "SAC:area", "SAC:depto", "SAC:Producto",
                            "SAC:grupo", "SAC:subgrupo", "SAC:seccion", "SAC:sucursal"}) {
    // Compares addresses, not contents, so the argument must be the very object that the lookup
    // returns and not a copy. A dimension that none of the spellings finds gives an empty string.
    if (FindDimensionOfColumn(field) == &dimension) return field;
  }
  return "";
}

// Each range widens the catalogue: a row inside any one of them is listed.
void BuildBalanceCatalogueQuery() {
  const Sql every_row("SELECT * FROM SAC WHERE SAC.COMPANIA = ? AND SAC.IDTERCERO <> ''", glo.CIAUSR);
  glo.DESDE.clear();
  glo.SQL.clear();
  for (const QCL& row : glo.QCL.Chosen()) {
    if (!glo.SQL.empty()) glo.SQL.Append(" UNION ");
    // Ranges on third party and account give "every_row AND first UNION every_row AND second".
    // UNION drops equal rows, so a balance inside both ranges is listed and totalled once; UNION
    // ALL would count it twice.
    glo.SQL.Append("? AND ?", every_row, RangeOf(row));
  }
  // With nothing chosen, the catalogue holds the company's balances that have a third party.
  if (glo.SQL.empty()) glo.SQL = every_row;
  // Added once, after the last UNION, because the order applies to the combined result. The
  // report's third-party break relies on it.
  glo.SQL.Append(" ORDER BY SAC.COMPANIA,SAC.IDTERCERO,SAC.CUENTA,SAC.ANO,SAC.MES");
}

// The catalogue covers every period, but its report needs one to be driven by.
void TakeLatestPeriod() {
  // Newest first, so the one record taken is the latest period.
  const Sql periods("SELECT * FROM CPC WHERE CPC.COMPANIA = ? ORDER BY CPC.ANO DESC,CPC.MES DESC", glo.CIAUSR);
  if (!SelectOne(periods, Record(cpc).AllFields())) return;
  glo.ANO = cpc.ANO;
  glo.MES = cpc.MES;
  // Uses the year and month set just above, and narrows the driver to that single period.
  glo.FILTRADO = Filter("(UPPER(CPC:COMPANIA) = ? AND UPPER(CPC:ANO) = ? AND UPPER(CPC:MES) = ?)",
                        Upper(Clip(glo.CIAUSR)), Upper(Clip(glo.ANO)), Upper(Clip(glo.MES)));
  glo.ORDEN = Order("CPC:COMPANIA,CPC:ANO,CPC:MES");
}

class BalanceCatalogueWindow : public ClassificationPicker {
 public:
  BalanceCatalogueWindow() : ClassificationPicker(kWindow.name()) {
    AddPageBreakBox();
    AddReportKind();
    AddClassificationList(Vorb2_FrmQCLSACPRO);
  }

 private:
  void Init() override {
    glo.TIP_INF = "Resumido";
    // The list is shared between windows, so it is emptied before loading; otherwise the new rows
    // would join those left there.
    glo.QCL.Free();
    LoadClassifications();
  }

  void LoadClassifications() override {
    glo.QCL.Add({.CLASIFICA = "Tercero", .CAMPO = "SAC:idtercero"});
    glo.QCL.Add({.CLASIFICA = "Cuenta", .CAMPO = "SAC:Cuenta"});
    LoadDimensions(
        {"Ubicacion", "CCosto", "Area", "Depto", "Seccion", "Sucursal", "Producto", "Grupo", "Subgrupo"},
        FieldOf);
  }

  void Continue() override {
    BuildBalanceCatalogueQuery();
    TakeLatestPeriod();
    Vorb2_RptSACPRO();
  }
};

class BalanceCatalogueRowEditor : public RowEditor {
 public:
  BalanceCatalogueRowEditor() : RowEditor(kEditor.name()) {}

 private:
  // The account row offers posting accounts to choose from; the other rows keep the editor's usual
  // source.
  std::optional<CodeSource> SourceOfCodes() const override {
    return RowIs("Cuenta") ? PostingAccounts() : RowEditor::SourceOfCodes();
  }
};

}  // namespace

}  // namespace talverin::third_party

void talverin::Vorb2_winclaSACPRO() { third_party::BalanceCatalogueWindow().Run(); }

void talverin::Vorb2_FrmQCLSACPRO() { third_party::BalanceCatalogueRowEditor().Run(); }
