/*
 * Prints the balance rows of a statement prepared beforehand, with their movements when the
 * detailed report was chosen. TakeRecord goes through the whole statement: for each row it reads
 * the account and the third party, works out the closing balance, prints the line and then perhaps
 * the movements. The bands are tied to `sac`, `cue`, `pro`, `mch` and `loc`, so these must be
 * filled before each Print. The page header takes its two periods from the globals.
 */
#include <utility>

#include "classification/break_builder.h"
#include "classification/break_queue.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "frame/twin_rows.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/ledgers/ledger_layout.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kReport{
    PreparedBy(kGeneralLedgerWindowName,
               ReportListing("Vorb2:RptAuxGenCOPY", "Auxiliar General, saldo por saldo",
                             "Imprime, uno por línea, los saldos de las cuentas de detalle que se eligieron en "
                             "la ventana del auxiliar general."))};

constexpr Span kAccount{0, 700};
constexpr Span kMonth = kAmounts.opening.Previous(160);
constexpr Span kYear = kMonth.Previous(260);
// Takes what is left between the account and the year, so a wider year or month shortens the name.
constexpr Span kAccountName = kAccount.Next(0).UpTo(kYear);
constexpr Span kThirdParty{kIndent, 700};
constexpr Span kThirdPartyName = kThirdParty.Next(0).UpTo(kAmounts.opening);

// The movements start two indents in, at 240, and the concept fills the space up to the debits.
// Their amounts thus stand in the same columns as those of the balance line.
constexpr Span kVoucherType{2 * kIndent, 680};
constexpr Span kPosted = kVoucherType.Next(490);
constexpr Span kNumber = kPosted.Next(520);
constexpr Span kFirstReference = kNumber.Next(600);
constexpr Span kConcept = kFirstReference.Next(0).UpTo(kAmounts.debits);

constexpr Span kEnd{2700, 500};
constexpr Span kEndPeriod = kEnd.Next(700);
constexpr Span kEndMonth = kEndPeriod.Next(1200);

constexpr const char* kMovements = "MOVIMIENTOS :";

// For the year 2024, the month 03 and the name Marzo, the cells read "2024 03" and "Marzo de
// 2024".
Row PeriodEnd(const char* caption, std::string& year, std::string& month, std::string& month_name) {
  return {Caption(caption, kEnd), Show(Phrase({year, " ", month}), "s", kEndPeriod),
          Show(Phrase({month_name, " de ", year}), "s", kEndMonth)};
}

/// The general ledger, one line for each balance row of the statement that its window left in GLO:SQL. It
/// has none of the groups, account lines and totals of the walk that the other general ledger shares, so it
/// walks the rows by itself.
class PreparedLedger : public ReportProcedure {
 public:
  PreparedLedger()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(198,1365,7969,9083),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,198)") {
    progress_window_.cancel.text = "Cancel";
  }

 private:
  struct Values {
    std::string DESCRIMES;  ///< Of the final month.
    std::string NOMCUENTA;
    Amount SALDO;
    Sides movement;
  };

  void Init() override {
    SetMonthName();
    // The final month's name gets a variable of its own because the period table shows both months
    // at once.
    SetMonthName(glo.MES_FINAL, loc.DESCRIMES);
    // Emptied so that nothing left in these records by earlier work can show before the first row
    // is read.
    sac = {};
    pro = {};
    mch = {};
  }

  // Rows of several third parties for one account and month stand under a single heading. The
  // balance line itself names only the third party, so without that heading its account could not
  // be told.
  Layout BuildLayout() override {
    Layout layout = LayoutWith({
        .company = SetCompanyHeader("-"),
        .title = "AUXILIAR GENERAL",
        .reference = "Ref - Vorb2:RptAuxGEN",
        .period_table = {Row{Caption("Períodos :", kEndPeriod), Caption("Fechas :", kEndMonth)},
                         PeriodEnd("Inicial :", glo.ANO, glo.MES, glo.DESCRIMES),
                         PeriodEnd("Final :", glo.ANO_FINAL, glo.MES_FINAL, loc.DESCRIMES)},
        .captions = {{Caption("AUXILIAR DE LA CUENTA", kAccount.Through(kAccountName)),
                      Caption("Periodo", kYear.Through(kMonth)),
                      Caption("Saldo Inicial", kAmounts.opening).Right(),
                      Caption("Débitos", kAmounts.debits).Right(),
                      Caption("Créditos", kAmounts.credits).Right(),
                      Caption("Saldo", kAmounts.closing).Right()}},
    });
    // The heading names a period, so the same account gets another in the next month.
    layout.breaks = {
        {.key = Phrase({sac.ANO, sac.MES, sac.CUENTA}),
         .heading = {Row{Label(sac.CUENTA, "s16", kAccount), Label(loc.NOMCUENTA, "s60", kAccountName),
                         Show(sac.ANO, "s4", kYear), Show(sac.MES, "s2", kMonth)}
                         .Bold()
                         .SpaceAbove()}},
        {.key = glo.RPMTO, .heading = BreakHeading()}};
    return layout;
  }

  TextLine TextColumns() override {
    // The credits come after the third party here, not beside the debits as on the page. Anything
    // that reads the file by position depends on this order.
    const TextLine balance{sac.SALDOINICIAL, sac.DEBITOS,     loc.SALDO,
                           pro.IDTERCERO,    pro.RAZONSOCIAL, sac.CREDITOS};
    const TextLine heading{"",     kMovements, "Comprobante", "Fecha",   "Docto.",
                           "Ref.", "Detalle",  "Débitos",     "Créditos"};
    return balance + heading + TextLine{mch.COMPROBANTE, mch.DOCUMENTO,      mch.REFERENCIA1,
                                        mch.DETALLE,     loc.movement.debit, loc.movement.credit};
  }

  View Driver() override { return PeriodDriver(); }
  // Prints the complete listing at each call, so the driver serves only to set it off and its
  // record is not used here.
  void TakeRecord() override { ListPreparedRows(); }

  void ListPreparedRows() {
    // The bands show `sac`, and MovementsOfBalanceRow gets no argument, so the loop relies on the
    // select leaving each row there.
    for (const SAC& row : Select<SAC>(glo.SQL)) {
      // Called for each row, even one that the next test passes over.
      VORB2_DISRMPTO();
      ReadAccount(row.CUENTA);
      // Other accounts get no line. They are skipped before `loc` changes, so it still holds the
      // values of the last line printed.
      if (!IsPostingAccount(cue)) continue;
      loc.NOMCUENTA = Left(cue.NOMCUENTA, 45);
      ShowItem(cue.NOMCUENTA);
      // The balance line shows the third party's number and name, so the record has to be read
      // before it is printed.
      Read(pro, {row.IDTERCERO});
      loc.SALDO = BalanceOf(row).Closing();
      Print(balance_line_);
      // Clip lets a "D" padded with blanks count, while "R" or an empty value prints balances
      // only. A row that repeats an earlier one still gets its balance line, but its movements are
      // not listed again. The twins are consulted only in the detailed report, because the first
      // test ends the condition otherwise.
      if (Clip(glo.TPINFORME) == "D" && !twins_.Repeats(row)) PrintAccountMovements();
    }
  }

  void PrintAccountMovements() {
    // Movements are grouped by voucher first, and the date orders them within it.
    const Sql order("MCH.COMPROBANTE,MCH.FECHACTABLE");
    bool has_heading = false;
    for (Rows lines = ReadMovements(MovementsOfBalanceRow(), kStopWithError, order); lines.Next();) {
      // The heading waits for the first movement, so a balance without movements prints none. The
      // exchange returns false once and true from then on.
      if (!std::exchange(has_heading, true)) Print(movement_heading_);
      // The movement line shows these two sides, so they are set anew for each movement before it
      // is printed.
      loc.movement = SidesOf(mch);
      Print(movement_line_);
    }
  }

  // Declared before the bands because their initializers use its fields, and members are
  // initialized in the order of declaration.
  Values loc;
  TwinRows twins_;

  Band balance_line_{
      Row{Label(pro.IDTERCERO, "s20", kThirdParty), Label(pro.RAZONSOCIAL, "s60", kThirdPartyName),
          Show(sac.SALDOINICIAL, "n(18.2)", kAmounts.opening), Show(sac.DEBITOS, "n15.2", kAmounts.debits),
          Show(sac.CREDITOS, "n15.2", kAmounts.credits), Show(loc.SALDO, "n(15.2)", kAmounts.closing)}};

  // The title's box runs from the voucher to the concept and stops short of the amounts, whose
  // captions stand only in the second row.
  Band movement_heading_ =
      Band{Row{Caption(kMovements, kVoucherType.Through(kConcept))}.Boxed(),
           Row{Caption("Comprobante", kVoucherType), Caption("Fecha", kPosted), Caption("Docto.", kNumber),
               Caption("Ref.", kFirstReference), Caption("Detalle", kConcept),
               Caption("Débitos", kAmounts.debits).Right(), Caption("Créditos", kAmounts.credits).Right()}
               .Boxed()}
          .Heading();

  // Uses the seven spans of the heading's second row in the same order; a column changed in one
  // must be changed in the other.
  Band movement_line_{Row{Label(mch.COMPROBANTE, "s20", kVoucherType), Show(mch.FECHACTABLE, "d6.", kPosted),
                          Label(mch.DOCUMENTO, "s10", kNumber), Label(mch.REFERENCIA1, "s16", kFirstReference),
                          Label(mch.DETALLE, "s50", kConcept),
                          Show(loc.movement.debit, "n15.2", kAmounts.debits),
                          Show(loc.movement.credit, "n15.2", kAmounts.credits)}
                          .Italic()};
};

}  // namespace

}  // namespace talverin::ledgers

void talverin::Vorb2_RptAuxGenCOPY() { ledgers::PreparedLedger().Run(); }
