/*
 * Prints the accounts of one period, each with its balance lines and the movements under them. A
 * run reaches ListAccounts through TakeRecord; for each account StartAccount resets the working
 * values, and then either one line covers the whole account or its balance rows are walked third
 * party by third party. The methods pass data through the shared records (sac, cue, mch, mcp, pro)
 * and through loc, on which the printed bands and the text columns are built. So a value has to be
 * stored there before its band is printed.
 */
#include <optional>
#include <utility>

#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "frame/voucher_headers.h"
#include "frame/zero_lines.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/ledgers/balance_rows.h"
#include "reports/ledgers/ledger_layout.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kReport{
    AskingFor({}, ReportListing("Vorb2:RptAuxCOPY", "Auxiliares por cuenta y tercero",
                                "Imprime cada cuenta del período con sus movimientos. Clasificado, lleva una "
                                "línea por tercero y solo las cuentas de detalle."))};

/// One period's accounts with their movements: whole, or when classified, third party by third party. It walks
/// the accounts, where the ledgers of `AuxiliaryLedger` walk balance rows, so it has a walk of its own.
class ThirdPartyLedger : public ReportProcedure {
 public:
  ThirdPartyLedger()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(260,1156,7844,9479),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,198)") {}

 private:
  struct Values {
    ClassificationHeading group;
    std::string NOMCUENTA, TERCERO;
    Balance third_party;
    Sides movement;
    Balance account_total;
    Balance totals;
  };

  // Clears what an earlier procedure may have left in the shared records, which the layout and the
  // text columns refer to.
  void Init() override {
    SetMonthName();
    cue = {};
    mch = {};
    mcp = {};
  }

  Layout BuildLayout() override {
    Layout layout = LayoutWith({.company = Picture("s60").Format(SetCompanyHeader()),
                                .title = "AUXILIARES",
                                .reference = "Ref - Vorb2:RptAux",
                                .subtitles = {PeriodLine(), MonthLine()},
                                .captions = {kAmounts.Captions({})}});
    Row account{Label(loc.NOMCUENTA, "s80", kName.UpTo(kAmounts.closing)),
                Label(sac.CUENTA, "s16", kAmounts.closing).Right()};
    // The classification break stands before the account break, and the account's heading starts a
    // new page when glo.SALTORPMTO is set.
    layout.breaks = {ClassificationBreak(loc.group),
                     {.key = sac.CUENTA,
                      .heading = Band{std::move(account).Bold().SpaceAbove()}.PageBefore(glo.SALTORPMTO)}};
    return layout;
  }

  TextLine TextColumns() override {
    return BalanceColumns(loc.third_party) + TextLine{loc.TERCERO} + MovementHeadingColumns(loc.NOMCUENTA) +
           TextLine{mch.COMPROBANTE} + MovementColumns(mcp.DOCUMENTO, loc.movement) +
           AccountTotalColumns(loc.account_total) +
           TextLine{loc.totals.debits, loc.totals.credits, kGrandTotal};
  }

  View Driver() override { return PeriodDriver(); }
  void TakeRecord() override { ListAccounts(); }

  // Adds up the grand total as it prints, from posting accounts alone. If summary account 11 shows
  // debits of 500 that come from posting account 1105 below it, the total grows by 500 and not by
  // 1,000.
  void ListAccounts() {
    ExpectRows(Count(BuildAccountListQuery(TypedRanges())));
    std::string account;
    // The progress call runs after the body, so it shows the name of the account just printed.
    for (Rows accounts = Select(glo.SQL, {account}); accounts.Next(); ShowProgress(cue.NOMCUENTA)) {
      StartAccount(account);
      // In a classified run a summary account prints nothing, because PrintAccountRows returns at
      // once for it.
      glo.CLASIFICADO ? PrintAccountRows() : PrintWholeAccount();
      // A summary account repeats the amounts of those below it.
      if (IsPostingAccount(cue)) loc.totals += loc.account_total;
    }
    Print(DebitAndCreditTotals(loc.totals));
  }

  // Puts the account's key in sac before anything is read or summed for it. The total and the
  // heading flag must be reset here, or the previous account's amounts would be added to this one
  // and its movements would get no heading.
  void StartAccount(const std::string& account) {
    sac = {.COMPANIA = glo.CIAUSR, .ANO = glo.ANO, .MES = glo.MES, .CUENTA = account};
    ReadAccount(account);
    loc.NOMCUENTA = AccountLabel();
    loc.TERCERO.clear();
    loc.account_total = {};
    has_movement_heading_ = false;
  }

  // Uses the third party's line for the account as a whole: loc.TERCERO is blank since
  // StartAccount, so the line carries the amounts without a name.
  void PrintWholeAccount() {
    SumThirdParty(RowsOfAccountInHand());
    Print(third_party_line_);
    PrintAccountMovements(MovementsOfAccount());
  }

  // Relies on the rows of one third party coming together. Rows A, A, B give two lines; A, B, A
  // would give three and add A to the account's total twice.
  void PrintAccountRows() {
    if (!IsPostingAccount(cue)) return;
    const Dimension& by_third_party = *FindDimension("Tercero");
    // Starts without a value rather than as an empty string, so that a first row with a blank
    // third party still counts as a change and gets its line.
    std::optional<std::string> third_party;
    for (const SAC& row : Select<SAC>(BuildAccountRowsQuery(sac.CUENTA, TypedRanges(), &by_third_party))) {
      // Skipped before the third party is compared, so one whose rows are all without figures gets
      // no line.
      if (HasNoFigures(BalanceOf(row))) continue;
      loc.group = BuildClassificationHeading(row);
      if (third_party != row.IDTERCERO) {
        third_party = row.IDTERCERO;
        Read(pro, {row.IDTERCERO});
        loc.TERCERO = Left(Clip(row.IDTERCERO) + "  " + pro.RAZONSOCIAL, 80);
        // The line's amounts come from a sum of their own over the third party's rows within the
        // typed ranges, not from adding up the rows of this loop.
        SumThirdParty(RowsOfAccountInHand().Append("??", SameValue(by_third_party, row), TypedRanges()));
        Print(third_party_line_);
      }
      if (const std::optional<Sql> movements = movements_.OfBalanceRow()) PrintAccountMovements(*movements);
    }
  }

  // Each call also adds to the account's total, so it may run just once for each line of balances.
  void SumThirdParty(const Sql& rows) {
    loc.third_party = SumBalances(rows);
    loc.account_total += loc.third_party;
  }

  void PrintAccountMovements(const Sql& movements) {
    for (Rows lines = ReadMovements(movements, kStopWithError); lines.Next();) {
      // The exchange returns the old flag, so the heading is printed before the account's first
      // movement and not again for its later third parties. An account without movements gets
      // none.
      if (!std::exchange(has_movement_heading_, true)) Print(movement_heading_);
      headers_.ReadPeriod(glo.CIAUSR, glo.ANO, glo.MES);
      // Stored in the shared record because the movement line and the text columns are built on
      // that field.
      mcp.DOCUMENTO = headers_.Of(mch.MCPCNS).DOCUMENTO;
      loc.movement = SidesOf(mch);
      ShowItem(mch.DETALLE);
      Print(movement_line_);
    }
  }

  // Must stay declared before the bands below, whose initializers use it: members are initialized
  // in the order of their declaration.
  Values loc;
  bool has_movement_heading_ = false;
  CarriedMovements movements_;
  // A line shows only its header's document: read whole and remembered one by one, the headers of a month of a
  // million movements took 6 MB.
  VoucherHeaders headers_;

  Band third_party_line_ = ThirdPartyLine(loc.TERCERO, loc.third_party);
  Band movement_heading_ = MovementHeading(loc.NOMCUENTA, MovementCaptions());
  Band movement_line_ = MovementLine("", mcp.DOCUMENTO, loc.movement);
};

}  // namespace

}  // namespace talverin::ledgers

// Each call builds a new ledger; loc.totals is not reset anywhere during a run.
void talverin::Vorb2_RptAuxCOPY() { ledgers::ThirdPartyLedger().Run(); }
