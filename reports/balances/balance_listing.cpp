/*
 * Prints one period's balances, either one line per account with its rows summed or row by row
 * with movements, as GLO:TIP_INF chooses. TakeRecord leads the run: the statement goes into
 * GLO:SQL, its rows are counted, one of two loops walks them, and PrintTotals closes. The loops
 * fill `loc`, `cue` and `pro`, which the bands show, so these must be set before a band is
 * printed.
 */
#include "reports/balances/balance_listing.h"

#include "classification/conditions.h"
#include "frame/period_rows.h"
#include "frame/periods.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/balances/account_runs.h"

namespace talverin::balances {
namespace {

constexpr int kLevelOfThirdParties = 5;

bool IsSummary() { return SameText(glo.TIP_INF, "Resumido"); }

bool IsClassOrGroup(std::string_view account) { return Length(Clip(account)) <= 2; }

// Leaves the statement in GLO:SQL, and answers the one that counts its rows.
Sql BuildBalanceQuery() {
  Sql rows("FROM SAC WHERE ??", PeriodCondition(), AccountRangeCondition());
  glo.ORDENSQL.clear();
  if (glo.CLASIFICADO) AppendClassificationFilter(rows);
  if (glo.CLASIFICADO && !IsSummary()) AppendClassificationOrder(glo.ORDENSQL);
  glo.ORDENSQL.AddToList(Sql("SAC.CUENTA"));

  // The same text serves both statements: DISTINCT SAC.CUENTA gives COUNT(DISTINCT SAC.CUENTA),
  // and * gives COUNT(*), so the expected number matches the rows that the loop reads.
  const Sql selected = IsSummary() ? Sql("DISTINCT SAC.CUENTA") : Sql("*");
  glo.SQL = Sql("SELECT ? ? ORDER BY ?", selected, rows, glo.ORDENSQL);
  return Sql("SELECT COUNT(?) ?", selected, rows);
}

}  // namespace

BalanceListing::BalanceListing(const Form& form)
    : ReportProcedure(form.procedure, form.frame_line), form_(form) {}

void BalanceListing::Init() {
  SetMonthName();
  // The summary reads no third party, yet the text line shows `pro.RAZONSOCIAL`; a record left by
  // an earlier report would appear there.
  cue = {};
  pro = {};
}

void BalanceListing::TakeRecord() {
  BuildTrialBalance();
  glo.QCL.Free();
  // The heading breaks on `loc.group.ROMPTO`, so the last group's key must not stay in force for
  // the totals.
  loc.group = {};
  PrintTotals();
}

void BalanceListing::BuildTrialBalance() {
  const std::optional<Level> level = ReadChosenLevel();
  if (!level) return;
  ExpectRows(Count(BuildBalanceQuery()));
  IsSummary() ? PrintSummaryBalance(*level) : PrintDetailedBalance(*level);
}

void BalanceListing::PrintSummaryBalance(const Level& level) {
  std::string account;
  for (Rows accounts = Select(glo.SQL, {account}); accounts.Next(); ShowProgress(loc.NOMCUENTA)) {
    if (!level.Contains(account)) continue;
    const Sql account_rows = ClassifiedRowsOfMonth(account);
    loc.line = SumBalances(account_rows);
    // The test reads `loc.line`, so it follows the sum; an account left out here does not reach
    // the totals either.
    if (IsLeftOut()) continue;
    if (IsClassAccount(account)) loc.totals += loc.line;
    if (glo.CLASIFICADO) FetchFirstClassifiedRow(account_rows);
    ReadAccount(account);
    PrintAccountLine(SummaryHasClassLines() && IsClassOrGroup(cue.CUENTA) ? class_line_ : account_line_);
  }
}

// A sum has no classification of its own, so the heading is taken from one of the account's rows,
// the first in classification order.
void BalanceListing::FetchFirstClassifiedRow(const Sql& account_rows) {
  Sql order("SAC.CUENTA");
  AppendClassificationOrder(order);
  SelectOne(Sql("SELECT * ? ORDER BY ? LIMIT 1", account_rows, order), Record(sac).AllFields());
  loc.group = BuildClassificationHeading(sac, form_.department_caption);
}

void BalanceListing::PrintDetailedBalance(const Level& level) {
  const bool by_third_party = level.number == kLevelOfThirdParties;
  AccountRuns runs(glo.SQL);
  for (const SAC& row : Select<SAC>(glo.SQL)) {
    // Called for each row, also for those skipped below, so that `runs` keeps step with this loop.
    const bool starts_account = runs.TakeRow();
    if (glo.CLASIFICADO) loc.group = BuildClassificationHeading(row, form_.department_caption);
    loc.line = by_third_party || IsClassOrGroup(row.CUENTA) ? BalanceOf(row) : runs.sum();
    // Added before the chart is consulted: a one-digit account that the chart lacks prints no line
    // but still counts in the totals.
    if (IsClassAccount(row.CUENTA)) loc.totals += loc.line;
    const bool in_chart = ReadAccount(row.CUENTA);
    ShowProgress(cue.NOMCUENTA);
    if (!in_chart) continue;

    // With three rows of 1105, level 5 prints an account line and then two third-party lines;
    // another level prints the account line alone. Movements follow each row in both cases.
    if (IsClassOrGroup(cue.CUENTA)) {
      PrintAccountLine(class_line_);
    } else if (starts_account) {
      Read(pro, {row.IDTERCERO});
      PrintAccountLine(account_line_);
    } else if (by_third_party) {
      Read(pro, {row.IDTERCERO});
      PrintThirdPartyLine();
    }
    PrintAccountMovements();
  }
}

void BalanceListing::PrintAccountLine(const Band& band) {
  loc.NOMCUENTA = cue.NOMCUENTA;
  Print(band);
  LinePrinted(kAccountLine);
}

void BalanceListing::PrintThirdPartyLine() {
  loc.NOMCUENTA = Clip(pro.IDTERCERO) + " " + pro.RAZONSOCIAL;
  Print(account_line_);
  LinePrinted(kThirdPartyLine);
}

void BalanceListing::PrintAccountMovements() {
  const std::optional<Sql> movements = movements_.OfBalanceRow();
  if (!movements) return;
  for (Rows lines = ReadMovements(*movements, {"MCH {driver}  {code}"}); lines.Next();) {
    // Printed from inside the loop, so an account without movements gets no heading, and one whose
    // movements spread over several successive rows gets it once.
    if (account_with_movements_ != sac.CUENTA) Print(movement_heading_);
    account_with_movements_ = sac.CUENTA;
    loc.COMPROBANTE = Left(mch.COMPROBANTE, 10);
    loc.DOCUMENTO = Left(mch.DOCUMENTO, 10);
    loc.REFERENCIA = Left(mch.REFERENCIA1, 16);
    loc.DATALLEMCH = mch.DETALLE;
    loc.FECHAMCH = mch.FECHACTABLE;
    loc.movement = SidesOf(mch);
    Print(movement_line_);
    LinePrinted(kMovementLine);
  }
}

}  // namespace talverin::balances
