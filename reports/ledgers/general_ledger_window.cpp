/*
 * Asks for a first and a final period, an account range, a classification and the kind of report,
 * and then runs the general ledger. The shared window checks the entries and offers the picker
 * first; only after that does RunReport build the statement from the globals and start the report.
 * The statement and its order are left in `glo.SQL` and `glo.ORDENSQL`.
 */
#include <utility>

#include "classification/conditions.h"
#include "platform/services/lookups.h"
#include "reports/ledgers/balance_rows.h"
#include "reports/ledgers/ledger_window.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kWindow{WindowListing(
    kGeneralLedgerWindowName, "Informe de Auxiliar General",
    "Las cuentas mes por mes, del período inicial al final. El detallado muestra además los terceros y los "
    "movimientos de cada cuenta de detalle.",
    kGeneralLedgerName)};

// The statement of Vorb2:RptAuxGenCOPY. Each chosen dimension brings the rows in its own range.
void BuildGeneralLedgerFilter() {
  // Kept apart from `glo.SQL` because each further branch of the union starts again from these
  // same conditions, the account range included.
  Sql rows("SELECT * ?", CompanyRows(ChosenPeriodRangeByPeriodIndex()));
  if (glo.TODAS_CUE) rows.Append(" AND (SAC.CUENTA BETWEEN ? AND ?)", glo.CUENTA, glo.CUENTA1);

  glo.SQL = rows;
  // With two dimensions chosen the result is "rows AND range 1 UNION rows AND range 2", and with
  // none it is the plain rows. UNION drops duplicates, so a balance row that lies in both ranges
  // comes once.
  for (bool first = true; const QCL& chosen : glo.QCL.Chosen()) {
    if (std::exchange(first, false)) {
      glo.SQL.Append(" AND ?", TypedRangeOf(chosen));
    } else {
      glo.SQL.Append(" UNION ? AND ?", rows, RangeOf(chosen));
    }
  }
  glo.ORDENSQL = Sql("SAC.COMPANIA,SAC.ANO,SAC.MES,SAC.CUENTA");
  AppendClassificationOrder(glo.ORDENSQL);
  glo.SQL.Append(" ORDER BY ?", glo.ORDENSQL);
}

// The final year is typed before its month, so until there is one it is tried with the first period's.
CodeSource FinalYears() {
  return {cpc, cpc.ANO, PLIX0::SLCCPCG, [] {
            cpc.COMPANIA = glo.CIAUSR;
            cpc.MES = glo.MES_FINAL.empty() ? glo.MES : glo.MES_FINAL;
          }};
}

class GeneralLedgerWindow : public LedgerWindow {
 public:
  GeneralLedgerWindow() : LedgerWindow(kWindow.name()) {
    // The button of the first period also fills the final one, so a report of a single month needs
    // no second entry.
    period_.on_button = [this] { final_.FillFrom(period_); };
    final_.year_entry.Tip("Año final").OnAccept([this] { LookupOnAccept(final_.year_entry, FinalYears()); });
    final_.month_entry.Tip("Mes Final");

    AddLine(classified_box_);
    AddLine(accounts_.box);
    AddLine(zeros_box_);
    AddLine(
        "Tipo de Informe :",
        {Drop("?GLO:TPINFORME", glo.TPINFORME, "Detallado|Resumido").Codes({"D", "R"}).Tip("Tipo de Informe")});
    AddLine("", {Label("Inicial")}, {Label("Final")});
    AddLine("Períodos :", period_.controls(), final_.controls());
    AddLine("Cuentas :", accounts_.first.controls(), accounts_.last.controls());
    Secure({"?GLO:ANO", "?GLO:MES", "?CallLookup:3", "?glo:ano_final", "?glo:mes_final", "?CallLookup:4",
            "?glo:cuenta", "?CallLookup", "?glo:cuenta1", "?CallLookup:2", "?Button2", "?Close"});
  }

 private:
  // ClearParameters empties these with the shared fields, both on opening and on closing.
  Fields OwnParameters() override { return {glo.ANO_FINAL, glo.MES_FINAL}; }

  void Init() override {
    LedgerWindow::Init();
    // The kind of report is not among OwnParameters, so it is emptied on opening but keeps its
    // value when the window closes.
    glo.TPINFORME.clear();
  }

  // Replaces the shared check of a single period: either period left unfilled is enough to refuse
  // the report.
  bool CheckPeriods() override {
    return (period_.IsFilled() && final_.IsFilled()) ||
           Refuse("Debe Indicar los Periodos Contables ", period_.button, "Error");
  }

  // The filter reads the dimensions chosen in `glo.QCL`, so it has to be built after the picker
  // has run, and before the report starts.
  void RunReport() override {
    BuildGeneralLedgerFilter();
    Vorb2_RptAuxGen();
  }

  PeriodField final_ = PeriodField::LastOfRange(*this, "?CallLookup:4", PeriodField::Checked::Neither);
};

}  // namespace

}  // namespace talverin::ledgers

void talverin::Vorb2_WinRptAuxGen() { ledgers::GeneralLedgerWindow().Run(); }
