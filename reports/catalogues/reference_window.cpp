/*
 * Lets the user choose a classification, a table type and one table, then starts one of two
 * reports. The type drop-down decides both which tables the list offers and which report the
 * button runs. The report calls take no arguments, so the classification and the table travel in
 * glo.CLASIFICA and glo.INDICE, which Init sets on opening.
 */
#include "frame/skeletons/parameter_window.h"
#include "platform/data/select.h"
#include "platform/runtime/text.h"
#include "reports/catalogues/listings.h"
#include "reports/catalogues/procedures.h"

namespace talverin::catalogues {
namespace {

const Listed kWindow =
    ListWindow("Vorb2:WinRptDTX", "Seleccionar Tipo de Tablas de Referencia",
               "Los códigos de una tabla de referencia. Elija primero el tipo: General lista los "
               "comunes a todas las compañías, y Por Compania los propios de esta.",
               {kSharedTablesCatalogueName, kCompanyTablesCatalogueName});

class ReferenceWindow : public ParameterWindow {
 public:
  ReferenceWindow() : ParameterWindow(kWindow.name()) {
    AddLine("Clasificacion :", {Drop("?GLO:CLASIFICA", glo.CLASIFICA, "Codigo|Descripcion")});
    AddLine("Tipo de Tabla :",
            {Drop("?LOC:TP_TABLA", TP_TABLA, "General|Por Compania").OnAccept([this] { FillTableList(); })});
    AddLine("Tabla :", {tables_});
    AddReportButton("?Button2", "Reporte", [this] { IsGeneral() ? Vorb2_RptDTS() : Vorb2_RptDTX(); });
    AddCloseButton("?Cancel", "Salir", "cancelar.ico");
    Secure({"?Button2", "?Cancel"});
  }

 private:
  void Init() override {
    glo.CLASIFICA = "Descripcion";
    FillTableList();
  }

  bool IsGeneral() const { return TP_TABLA == "General"; }

  // Runs on opening and after each change of type. A table whose IND_CIA is 0 is offered only
  // while the type is General.
  void FillTableList() {
    std::vector<std::string>& names = tables_.choices;
    names.clear();
    for (const DTR& table : Select<DTR>(Sql("SELECT * FROM DTR"))) {
      if (IsGeneral() || table.IND_CIA != 0) names.push_back(Clip(table.INDICE));
    }
    // The old choice may be absent from the new list, so the selection moves to its first entry,
    // or to nothing when the list is empty.
    glo.INDICE = names.empty() ? "" : names.front();
  }

  std::string TP_TABLA = "General";
  Control& tables_ = Drop("?GLO:INDICE", glo.INDICE, "");
};

}  // namespace

}  // namespace talverin::catalogues

void talverin::Vorb2_WinRptDTX() { catalogues::ReferenceWindow().Run(); }
