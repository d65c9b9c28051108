/*
 * Prints the period's balance rows for the balance-sheet accounts, one line per stored row, and
 * closes with the movements of the whole period. Each row that the driver delivers passes through
 * ValidateRecord, which reads its account into `cue` and decides whether it prints, and then
 * through TakeRecord, which fills the members shown by the band. The closing totals are queried
 * afresh and owe nothing to the printed rows.
 */
#include "frame/accounts.h"
#include "frame/period_rows.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "platform/runtime/text.h"
#include "reports/balances/balance_columns.h"
#include "reports/balances/procedures.h"

namespace talverin::balances {
namespace {

using namespace columns;

constexpr const char* kTotals = "TOTALES >>>";

const Listed kReport{
    {.name = kBalanceSheetRowsName,
     .kind = Procedure::Kind::Report,
     .title = "Balance General con movimiento",
     .help = "Imprime las filas de saldos de las cuentas de balance, y el total de los movimientos "
             "del período.",
     .prepared_by = kBalanceSheetRowsWindowName}};

// The side is "DB" or "CR" as stored in MCH.TIPO; the rest of the condition is the user's company
// and period.
Amount SumOfMovements(const char* side) {
  Amount sum;
  SelectOne(
      Sql("SELECT SUM(VALOR) FROM MCH WHERE MCH.TIPO = ? AND MCH.ANO = ? AND MCH.MES = ? AND MCH.COMPANIA = ?",
          side, glo.ANO, glo.MES, glo.CIAUSR),
      {sum}, {"{code}  {error} {driver}"});
  return sum;
}

/// The balance-sheet accounts row by row, as the books store them, down to the level that stands in `nvl`.
class BalanceSheetRows : public ReportProcedure {
 public:
  BalanceSheetRows()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(271,1240,7938,9177),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)") {}

 private:
  void Init() override { SetMonthName(); }

  Layout BuildLayout() override {
    return LayoutWith({.company = Left(SetCompanyHeader(), 40),
                       .title = "BALANCE GENERAL",
                       .reference = Reference(),
                       .subtitles = {PeriodLine(), MonthLine()},
                       .captions = {kAmounts.Captions({}, kInCapitals)}});
  }

  TextLine TextColumns() override {
    return {sac.CUENTA,       NOMCUENTA, line_.opening,         line_.debits,          line_.credits,
            ClosingOf(line_), kTotals,   posted_so_far_.debits, posted_so_far_.credits};
  }

  View Driver() override { return PeriodRows(); }

  bool ValidateRecord() override {
    // The tests below and the name in TakeRecord all use `cue`, so the account has to be read
    // first.
    ReadAccount(sac.CUENTA);
    if (!SameText(cue.PYG, "NO")) return false;
    // Stands before the level test, so a posting account too deep to print still counts. Accounts
    // that only gather others are left out, as they would repeat the same amounts.
    if (IsPostingAccount(cue)) posted_so_far_ += BalanceOf(sac);
    return LevelOf(nvl).KeepsWhole(sac.CUENTA);
  }

  void TakeRecord() override {
    // The text file receives up to 45 characters of the name, while the printed column shows 30.
    NOMCUENTA = Left(cue.NOMCUENTA, 45);
    line_ = BalanceOf(sac);
    Print(detail_);
  }

  // Over every account, so that the two sides agree.
  void PrintClosing() override {
    Balance movements{.debits = SumOfMovements("DB"), .credits = SumOfMovements("CR")};
    Print({kAmounts.MovementTotals(Caption(kTotals, kName), movements)});
  }

  std::string NOMCUENTA;
  Balance line_;
  Balance posted_so_far_;  ///< Only the text file shows it.
  // Refers to `NOMCUENTA` and `line_`, which TakeRecord refills for each row; both must stay
  // declared above it.
  Band detail_{
      kAmounts.BalanceRow({Show(sac.CUENTA, "s16", kCode).Shrinking(), Show(NOMCUENTA, "s30", kName)}, line_)};
};

}  // namespace

}  // namespace talverin::balances

void talverin::Vorb2_RptB() { balances::BalanceSheetRows().Run(); }
