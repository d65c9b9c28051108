#include "reports/balances/trial_balance.h"

#include "classification/conditions.h"
#include "frame/periods.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/balances/account_runs.h"
#include "reports/balances/procedures.h"

namespace talverin {
namespace {

constexpr int kLevelOfThirdParties = 5;
constexpr const char* kDepartmentCaption = " DPTO : ";

const Listed kReport{
    {.name = "Vorb2:RptSACP",
     .kind = Procedure::Kind::Report,
     .title = "Balance de Prueba",
     .help = "Imprime el balance de prueba del período, con los totales de las cuentas de un dígito.",
     .picker = "Vorb2:wincla"}};

bool IsSummary() { return SameText(glo.TIP_INF, "Resumido"); }

bool HasClassLine(const CUE& account) { return Length(Clip(account.CUENTA)) <= 2; }

Sql RowsOfPeriod() {
  return Sql("FROM SAC WHERE SAC.COMPANIA = ? AND SAC.ANO = ? AND SAC.MES = ?", glo.CIAUSR, glo.ANO, glo.MES);
}

// Leaves the statement in GLO:SQL, and answers the one that counts its rows.
Sql BuildBalanceQuery() {
  Sql rows = RowsOfPeriod().Append("?", AccountRangeCondition());
  glo.ORDENSQL.clear();
  if (glo.CLASIFICADO) AppendClassificationFilter(rows);
  if (glo.CLASIFICADO && !IsSummary()) AppendClassificationOrder(glo.ORDENSQL);
  glo.ORDENSQL.AddToList(Sql("SAC.CUENTA"));

  const Sql selected = IsSummary() ? Sql("DISTINCT SAC.CUENTA") : Sql("*");
  glo.SQL = Sql("SELECT ? ? ORDER BY ?", selected, rows, glo.ORDENSQL);
  return Sql("SELECT COUNT(?) ?", selected, rows);
}

Sql BuildAccountSumQuery(const std::string& account) {
  Sql rows = RowsOfPeriod().Append(" AND SAC.CUENTA = ?", account);
  AppendClassificationFilter(rows);
  return rows;
}

}  // namespace

TrialBalance::TrialBalance()
    : ReportProcedure("Vorb2:RptSACP",
                      "#REPORT,AT(292,1250,7823,9156),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,198)") {}

void TrialBalance::Init() {
  SetMonthName();
  DefineExportColumns();
  cue = {};
  pro = {};
}

void TrialBalance::TakeRecord() {
  BuildTrialBalance();
  glo.QCL.Free();
  loc.group = {};
  Print(totals_line_);
}

void TrialBalance::BuildTrialBalance() {
  const std::optional<Level> level = ReadChosenLevel();
  if (!level) return;
  ExpectRows(Count(BuildBalanceQuery()));
  IsSummary() ? PrintSummaryBalance(*level) : PrintDetailedBalance(*level);
}

void TrialBalance::PrintSummaryBalance(const Level& level) {
  std::string account;
  for (Rows accounts = Select(glo.SQL, {account}); accounts.Next(); ShowProgress(loc.NOMCUENTA)) {
    if (!level.Contains(account)) continue;
    const Sql account_rows = BuildAccountSumQuery(account);
    loc.line = SumBalances(account_rows);
    if (loc.line.RoundsToZero() && !glo.IMPRIMECEROS) continue;
    if (IsClassAccount(account)) loc.totals += loc.line;
    if (glo.CLASIFICADO) FetchFirstClassifiedRow(account_rows);
    ReadAccount(account);
    PrintAccountLine();
  }
}

void TrialBalance::FetchFirstClassifiedRow(const Sql& account_rows) {
  Sql order("SAC.CUENTA");
  AppendClassificationOrder(order);
  SelectOne(Sql("SELECT * ? ORDER BY ? LIMIT 1", account_rows, order), Record(sac).AllFields());
  loc.group = BuildClassificationHeading(sac, kDepartmentCaption);
}

void TrialBalance::PrintDetailedBalance(const Level& level) {
  const bool by_third_party = level.number == kLevelOfThirdParties;
  AccountRuns runs(glo.SQL);
  for (const SAC& row : Select<SAC>(glo.SQL)) {
    const bool starts_account = runs.TakeRow();
    if (glo.CLASIFICADO) loc.group = BuildClassificationHeading(row, kDepartmentCaption);
    loc.line = BalanceOf(row);
    if (IsClassAccount(row.CUENTA)) loc.totals += loc.line;
    if (!ReadAccount(row.CUENTA)) continue;
    ShowProgress(cue.NOMCUENTA);

    if (HasClassLine(cue)) {
      PrintAccountLine();
    } else if (by_third_party) {
      Read(pro, {row.IDTERCERO});
      starts_account ? PrintAccountLine() : PrintThirdPartyLine();
    } else {
      loc.line = runs.sum();
      if (starts_account) Read(pro, {row.IDTERCERO});
      if (starts_account) PrintAccountLine();
    }
    PrintAccountMovements();
  }
}

void TrialBalance::PrintAccountLine() {
  loc.NOMCUENTA = cue.NOMCUENTA;
  PrintLine(HasClassLine(cue) ? class_line_ : account_line_, kAccountLine);
}

void TrialBalance::PrintThirdPartyLine() {
  loc.NOMCUENTA = Clip(pro.IDTERCERO) + " " + pro.RAZONSOCIAL;
  PrintLine(account_line_, kThirdPartyLine);
}

void TrialBalance::PrintAccountMovements() {
  const std::optional<Sql> movements = movements_.OfBalanceRow();
  if (!movements) return;
  for (Rows lines = ReadMovements(*movements, {"MCH {driver}  {code}"}); lines.Next();) {
    if (account_with_movements_ != sac.CUENTA) Print(movement_heading_);
    account_with_movements_ = sac.CUENTA;
    loc.COMPROBANTE = Left(mch.COMPROBANTE, 10);
    loc.DOCUMENTO = Left(mch.DOCUMENTO, 10);
    loc.REFERENCIA = Left(mch.REFERENCIA1, 16);
    loc.DATALLEMCH = mch.DETALLE;
    loc.FECHAMCH = mch.FECHACTABLE;
    loc.movement = SidesOf(mch);
    PrintLine(movement_line_, kMovementLine);
  }
}

void TrialBalance::PrintLine(const Band& band, ExportedLine kind) {
  if (exported_group_ != loc.group.ROMPTO && !loc.group.ROMPTO.empty()) export_.AddExportRow(kGroupLine);
  exported_group_ = loc.group.ROMPTO;
  Print(band);
  export_.AddExportRow(kind);
}

void Vorb2_RptSACP() { TrialBalance().Run(); }

}  // namespace talverin
