/*
 * Builds the balance sheet from the statements that its window leaves in GLO:SQL and GLO:COUNTSQL,
 * which must be set before the run. The rows are gathered in QSAC by account code while the
 * period's result is summed from the income accounts. That result is then posted to the equity
 * accounts, and only after this are the lines printed and the closing totals formed.
 */
#include "reports/balances/balance_sheet.h"

#include <algorithm>

#include "frame/periods.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/balances/procedures.h"

namespace talverin::balances {
namespace {

constexpr Refusal kDriverAndStatement{"{driver} {statement}", Refusal::Shown::InMessage};

const Listed kReport{
    {.name = kBalanceSheetName,
     .kind = Procedure::Kind::Report,
     .title = "Balance General",
     .help = "Imprime el activo, el pasivo y el patrimonio, con el resultado del ejercicio y las firmas.",
     .prepared_by = kBalanceSheetWindowName}};

bool EntersResult(std::string_view income_group) {
  constexpr const char* kIncomeGroups[] = {"IN", "GA", "CT", "OT", "CM"};
  return std::ranges::any_of(kIncomeGroups, [&](const char* group) { return SameText(income_group, group); });
}

// Compares the first character alone: "3105" passes as "3", while "4135" does not.
bool IsOnBalanceSheet(const std::string& account) { return account.substr(0, 1) <= "3"; }

}  // namespace

BalanceSheet::BalanceSheet()
    : ReportProcedure(kReport.name(),
                      "#REPORT,AT(271,1063,7823,9177),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,2990)") {}

void BalanceSheet::Init() {
  SetMonthName();
  // Extends the month name, so SetMonthName has to come first: Marzo and 2023 become "MARZO DE
  // 2023".
  glo.DESCRIMES = Upper(glo.DESCRIMES) + " DE " + glo.ANO;
}

void BalanceSheet::TakeRecord() {
  ComputeBalanceSheet();
  EvenOutClosingTotals(loc.VALOR1, loc.VALOR);
  if (signatures_.Read()) Print(ClosingBand());
}

void BalanceSheet::ComputeBalanceSheet() {
  // The parameters read here name the profit and loss accounts that PostResultToAccounts needs.
  if (!Read(vct, {glo.CIAUSR})) return ShowFailure("Compañia no Encontrada", "Revise");
  const std::optional<Level> level = ReadChosenLevel();
  if (!level) return;
  PostResultToAccounts(LoadBalanceSheetRows(*level));
  PrintBalanceSheet();
}

// Answers the period's result: above zero for a loss.
Amount BalanceSheet::LoadBalanceSheetRows(const Level& level) {
  ExpectRows(Count(glo.COUNTSQL, kStopWithCode));
  Amount result;
  std::string account, name, income_group;
  Balance sum;
  for (Rows rows = Select(glo.SQL, {account, name, sum.opening, sum.debits, sum.credits, income_group},
                          kDriverAndStatement);
       rows.Next();) {
    ShowProgress(name);
    // Must precede the filter below, which skips the accounts beyond class 3. Only one-digit
    // accounts are added, so their subaccounts do not count again.
    if (IsClassAccount(account) && EntersResult(income_group)) result += sum.Closing();
    if (!IsOnBalanceSheet(account) || !level.Contains(account)) continue;
    QSAC.try_emplace(Clip(account), name).first->second.balance += sum.Closing();
  }
  return result;
}

void BalanceSheet::PostResultToAccounts(Amount result) {
  // Balances are debit-positive: income of -500 and expenses of 300 give -200, a profit, and
  // equity of -1000 becomes -1200. A result of zero takes the loss account.
  const bool is_profit = result.IsNegative();
  const std::string& result_account = is_profit ? vct.CUENTA_CR : vct.CUENTA_DB;
  if (!ReadAccount(result_account)) {
    return ShowFailure(
        is_profit ? "Cuenta del resultado credito no encontrada" : "Cuenta del resultado debito no encontrada",
        "Revise parametros del sistema");
  }
  const Sql affected("SELECT * FROM CUZ WHERE CUZ.CUENTA = ? AND CUZ.COMPANIA = ?", result_account, glo.CIAUSR);
  for (const CUZ& row : Select<CUZ>(affected, kDriverAndStatement)) {
    ReadAccount(row.CUENTAAFECTADA);
    // Each affected account receives the whole result, not a share. One that was not loaded, for
    // want of rows or because of the level, is added here under the name just read into `cue`.
    QSAC.try_emplace(Clip(row.CUENTAAFECTADA), cue.NOMCUENTA).first->second.balance += result;
  }
}

void BalanceSheet::PrintBalanceSheet() {
  // The map sorts codes as text, "1", "11", "1105", "2", so an account comes before its
  // subaccounts.
  for (const auto& [code, account] : QSAC) {
    loc.NOMCUENTA = Left(code + " " + account.NOMCUENTA, 45);
    loc.SALDO = account.balance;
    if (IsClassAccount(code)) loc.TOTAL = loc.SALDO;
    // The exact codes are compared, so that "11" or "1105" does not add to the assets a second
    // time.
    if (code == "1") loc.VALOR1 += loc.SALDO;
    if (code == "2" || code == "3") loc.VALOR += loc.SALDO;
    if (const std::optional<int> band = BandByLevel(code)) Print(account_lines_[*band]);
  }
}

}  // namespace talverin::balances

void talverin::Vorb2_RptBalance() { balances::BalanceSheet().Run(); }
