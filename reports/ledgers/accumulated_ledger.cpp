/*
 * Prints a period's accounts with their balances, splitting posting accounts by one classification
 * and, in the detailed form, listing their movements. Control goes from the account list to each
 * account, its balance rows, their groups and their movements, with the amounts for each printed
 * line left in `loc` first. The helper queries work from the account and row held in the shared
 * records, so these must be set before a sum or a description is asked for.
 */
#include "reports/ledgers/accumulated_ledger.h"

#include <optional>

#include "classification/descriptions.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/twin_rows.h"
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
    ReportListing(kAccumulatedLedgerName, "Auxiliar Acumulado",
                  "Imprime las cuentas del período con sus grupos y el total de cada cuenta de detalle.")};

// The dimension that the account's groups go by; null when it has none.
const Dimension* ReadAccountClassification(const std::string& account) {
  const Sql indices("SELECT * FROM CUI WHERE CUI.COMPANIA = ? AND CUI.CUENTA = ? ORDER BY PRIORIDAD",
                    glo.CIAUSR, account);
  std::string label;
  for (const CUI& index : Select<CUI>(indices)) {
    // The rows come by ascending priority and each match overwrites the last, so of several marked
    // ones the highest PRIORIDAD wins.
    if (index.AGRUPA == 1) label = index.INDICE;
  }
  const Dimension* dimension = FindDimension(label);
  // The label is compared again, so a dimension found by anything but its own label does not group
  // the account, and neither does PROYECTO.
  const bool groups = dimension && SameText(dimension->label, label) && dimension->balance != &SAC::PROYECTO;
  return groups ? dimension : nullptr;
}

// Balances name a third party by its tax number as often as by its code.
bool ReadThirdParty(const std::string& code) {
  if (IsBlank(code)) return false;
  // The code is tried only when no tax number matches. Whichever succeeds must leave its row in
  // `pro`, where DescribeThirdParty reads it.
  return Select<PRO>(Sql("SELECT * FROM PRO WHERE PRO.NIT = ?", code), {"PRO {error}  {driver}"}).Next() ||
         Read(pro, {code});
}

}  // namespace

AccumulatedLedger::AccumulatedLedger()
    : ReportProcedure(kReport.name(),
                      "#REPORT,AT(260,1229,7844,9406),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,344)"),
      detailed_(SameText(glo.TPINFORME, "Detallado")) {}

void AccumulatedLedger::Init() {
  SetMonthName();
  DefineExportColumns();
  cue = {};
  mch = {};
}

void AccumulatedLedger::RunAccumulatedLedger() {
  ExpectRows(Count(BuildAccountListQuery(UpperCaseRanges())));
  std::string account;
  for (Rows accounts = Select(glo.SQL, {account}); accounts.Next(); ShowProgress(cue.NOMCUENTA)) {
    PrintAccount(account);
  }
  if (loc.totals.debits.IsPositive() && loc.totals.credits.IsPositive())
    Print(ledgers::DebitAndCreditTotals(loc.totals));
}

void AccumulatedLedger::PrintAccount(const std::string& account) {
  // Assigning a whole record empties the fields not named, so no dimension from the previous
  // account's last row lingers in it.
  sac = {.COMPANIA = glo.CIAUSR, .ANO = glo.ANO, .MES = glo.MES, .CUENTA = account};
  ReadAccount(account);
  loc.NOMCUENTA = ledgers::AccountLabel();
  loc.account_total = {};
  if (!SumAccountPeriod()) return;
  PrintLine(account_line_);
  export_.AddExportRow(kAccountLine);

  if (IsPostingAccount(cue)) PrintAccountRows();
  // Only balance rows add to this total, so an account that takes no postings still has an empty
  // one here and gets no total line.
  if (ClosesAtNil(loc.account_total.Closing())) return;
  PrintLine(account_total_);
  export_.AddExportRow(kAccountTotal);
}

// The whole account, whatever the classification. False when it is left out for being zero.
bool AccumulatedLedger::SumAccountPeriod() {
  loc.line = SumBalances(RowsOfAccountInHand());
  if (IsLeftOutAsZero(loc.line)) return false;
  // Class accounts alone feed the general totals; adding the accounts beneath them too would count
  // the same amounts again.
  if (IsClassAccount(sac.CUENTA)) loc.totals += loc.line;
  return true;
}

void AccumulatedLedger::PrintAccountRows() {
  const Dimension* dimension = ReadAccountClassification(sac.CUENTA);
  // Empty until the first row, so that even a blank code differs from it and opens a group.
  std::optional<std::string> group_code;
  TwinRows twins;
  for (const SAC& row : Select<SAC>(BuildAccountRowsQuery(sac.CUENTA, UpperCaseRanges(), dimension))) {
    loc.line = BalanceOf(row);
    // The query must keep the rows of one code together: A, A, B opens two groups, but A, B, A
    // would open three.
    if (dimension && group_code != row.*dimension->balance) {
      group_code = row.*dimension->balance;
      PrintClassificationGroup(*dimension);
    }
    // A row that repeats an earlier one's movements skips the listing but still adds its own
    // balance below.
    if (detailed_ && !twins.Repeats(row)) PrintAccountMovements();
    loc.account_total += loc.line;
  }
  loc.DETALLE.clear();
}

void AccumulatedLedger::PrintClassificationGroup(const Dimension& dimension) {
  // Summed by a query of its own, because the group's line prints before its rows have been gone
  // through.
  loc.group = SumBalances(RowsOfAccountInHand().Append("?", SameValue(dimension, sac)));
  if (IsLeftOutAsZero(loc.group)) return;
  const std::string& code = sac.*dimension.balance;
  loc.DETALLE = dimension.IsThirdParty() ? DescribeThirdParty()
                                         : Clip(code) + " " + FetchReferenceDescription(dimension.label, code);
  PrintLine(group_line_);
  export_.AddExportRow(kGroupLine);
}

const std::string& AccumulatedLedger::DescribeThirdParty() {
  // The empty label goes in before the search, so a third party that is not found keeps it and is
  // not searched for again.
  const auto [label, is_new] = third_party_labels_.try_emplace(sac.IDTERCERO);
  if (is_new && ReadThirdParty(sac.IDTERCERO))
    label->second = Clip(pro.NIT) + " - " + Clip(pro.DIGITO) + " " + Clip(pro.RAZONSOCIAL);
  return label->second;
}

void AccumulatedLedger::PrintAccountMovements() {
  const Sql order("MCH.COMPROBANTE,MCH.DOCUMENTO,MCH.REFERENCIA1");
  for (Rows lines = ReadMovements(MovementsOfBalanceRow(), {"MCH {driver}"}, order); lines.Next();) {
    // Whatever is not "DB" counts as a credit: 100 of type "DB" gives a debit of 100 and no
    // credit.
    loc.movement = SameText(mch.TIPO, "DB") ? Sides{.debit = mch.VALOR} : Sides{.credit = mch.VALOR};
    if (IsLeftOutAsZero(loc.movement)) continue;
    PrintLine(movement_line_);
    export_.AddExportRow(kMovementLine);
  }
}

void AccumulatedLedger::PrintLine(const Line& line) {
  Print(line.band);
  AppendTextFileLine(line.text);
}

}  // namespace talverin::ledgers

void talverin::Vorb2_RptAuxAcum() { ledgers::AccumulatedLedger().Run(); }
