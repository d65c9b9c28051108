/*
 * Lists, prints and exports a period's trial balance on top of the shared balance listing. The
 * base class drives the run and calls back here for the page header, the text totals, the
 * zero-line test and the closing totals. After a line is printed, the same values go to the
 * export, preceded by a group row where the classification group has changed. The callbacks read
 * the current record from loc, so they depend on the base having filled it first.
 */
#include "classification/picker.h"
#include "frame/zero_lines.h"
#include "reports/balances/balance_columns.h"
#include "reports/balances/balance_listing.h"
#include "reports/balances/procedures.h"

namespace talverin::balances {
namespace {

using namespace columns;

constexpr const char* kTotals = "TOTALES ...";

const Listed kReport{
    {.name = kTrialBalanceName,
     .kind = Procedure::Kind::Report,
     .title = "Balance de Prueba",
     .help = "Imprime el balance de prueba del período, con los totales de las cuentas de un dígito.",
     .picker = kBalancePickerName}};

class TrialBalance : public BalanceListing {
 public:
  TrialBalance()
      : BalanceListing(
            {.procedure = kReport.name(),
             .frame_line = "#REPORT,AT(292,1250,7823,9156),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,198)",
             .department_caption = " DPTO : ",
             .class_code_picture = "s12",
             .reference_picture = "s12"}) {}

 private:
  void Init() override {
    // The base is set up first. The export columns have to be defined before LinePrinted adds its
    // first row.
    BalanceListing::Init();
    DefineExportColumns();
  }

  PageHeader Header() override {
    return {.company = SetCompanyHeader("-"),
            .title = "Balance de Prueba",
            .reference = Reference(),
            .subtitles = {PeriodLine(), MonthLine()},
            .captions = {kAmounts.Captions({Caption("CUENTA", kCode), Caption("NOMBRE DE LA CUENTA", kName)},
                                           kInCapitals)}};
  }

  // Only debits and credits are totalled here, as in PrintTotals; opening and closing balances
  // have no total.
  TextLine TotalsColumns() override { return {kTotals, loc.totals.debits, loc.totals.credits}; }

  // The test looks at the current line's amounts alone, so loc.line must be complete when it is
  // asked.
  bool IsLeftOut() const override { return IsLeftOutAsZero(loc.line); }

  void LinePrinted(LineKind kind) override {
    // The group row has to precede the row of the line that opens the group. For lines in groups
    // A, A, B, group rows go out before the first and the third. An empty group writes no group
    // row but is still remembered, so A, empty, A writes the row for A twice.
    if (exported_group_ != loc.group.ROMPTO && !loc.group.ROMPTO.empty()) export_.AddExportRow(kGroupLine);
    exported_group_ = loc.group.ROMPTO;
    export_.AddExportRow(kind);
  }

  void PrintTotals() override { Print({kAmounts.MovementTotals(Caption(kTotals, kName), loc.totals)}); }

  void DefineExportColumns();

  std::string exported_group_;
};

void TrialBalance::DefineExportColumns() {
  // The mask lets one column serve both kinds of balance line, while the movement columns stay
  // with movement rows.
  constexpr ReportExport::Lines kBalanceLines = kAccountLine | kThirdPartyLine;
  export_.DefineExportColumns("Reporte Balance de Compromisos",
                              {{"rompto", "s255", loc.group.ROMPTO, kGroupLine},
                               {"clasificacion", "s254", loc.group.CLASIFICACION, kGroupLine},
                               {"nomcuenta", "s150", loc.NOMCUENTA, kBalanceLines},
                               {"Saldo", "n10.2", ClosingOf(loc.line), kBalanceLines},
                               {"SALDOINICIAL", "n10.2", loc.line.opening, kBalanceLines},
                               {"CUENTA", "s30", cue.CUENTA, kBalanceLines},
                               {"SACDEBITO", "n10.2", loc.line.debits, kBalanceLines},
                               {"SACREDITO", "n10.2", loc.line.credits, kBalanceLines},
                               {"DEBITOMCH", "n10.2", loc.movement.debit, kMovementLine},
                               {"CREDITOMCH", "n10.2", loc.movement.credit, kMovementLine},
                               {"DATALLEMCH", "s60", loc.DATALLEMCH, kMovementLine},
                               {"DOCUMENTO", "s10", loc.DOCUMENTO, kMovementLine},
                               {"ANO", "S20", loc.REFERENCIA, kMovementLine},
                               {"FECHAMCH", "d6.", loc.FECHAMCH, kMovementLine},
                               {"COMPROBANTE", "s10", loc.COMPROBANTE, kMovementLine},
                               {"RAZONSOCIAL", "s60", pro.RAZONSOCIAL, kThirdPartyLine},
                               {"DEBITOS", "n10.2", loc.totals.debits},
                               {"CREDITOS", "n10.2", loc.totals.credits}});
}

}  // namespace

}  // namespace talverin::balances

// The report lives for a single run, so exported_group_ starts empty and the first non-empty group
// is exported.
void talverin::Vorb2_RptSACP() { balances::TrialBalance().Run(); }
