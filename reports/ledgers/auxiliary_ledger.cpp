/*
 * Walks the balance rows in one sorted pass and prints a total for each classification group, the
 * sums of each account, and the third parties and movements of posting accounts. A break is found
 * by comparing a row with the one before it, so the query's order must bring equal keys together.
 * Sums and labels work from the shared records `sac`, `cue`, `pro` and `mch`, which have to be
 * filled first. Group, account and third party sums are asked of `reads_` and not added up on the
 * way, so they can be printed ahead of their detail.
 */
#include "reports/ledgers/auxiliary_ledger.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "classification/conditions.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/zero_lines.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/ledgers/balance_rows.h"
#include "reports/ledgers/ledger_layout.h"

namespace talverin::ledgers {

std::string StarredThirdParty() { return "* " + Clip(sac.IDTERCERO) + " " + pro.RAZONSOCIAL; }

// Keeps only a reference to the description, which must therefore outlive the ledger; the reads
// become the ledger's own.
AuxiliaryLedger::AuxiliaryLedger(const std::string& procedure, std::string frame_line,
                                 const LedgerDescription& description, std::unique_ptr<LedgerReads> reads)
    : ReportProcedure(procedure, std::move(frame_line)), description_(description), reads_(std::move(reads)) {}

void AuxiliaryLedger::Init() {
  SetMonthName();
  sac = {};
  cue = {};
  mch = {};
  mcp = {};
}

// The third party comes last unless the classification already orders by it. With no
// classification and no leading order, the rows go by SAC.CUENTA,SAC.IDTERCERO.
Sql AuxiliaryLedger::BalanceOrder() const {
  Sql order = description_.leading_order();
  if (glo.CLASIFICADO) AppendClassificationOrder(order);
  order.AddToList(Sql("SAC.CUENTA"));
  if (std::ranges::none_of(ChosenDimensions(), &Dimension::IsThirdParty)) order.AddToList(Sql("SAC.IDTERCERO"));
  return order;
}

Rows AuxiliaryLedger::BuildAuxiliaryQuery() {
  const Sql rows("???", CompanyRows(description_.periods()), AccountRangeCondition(), TypedRanges());
  const Sql order = BalanceOrder();
  glo.SQL = Sql("SELECT * ? ORDER BY ?", rows, order);
  ExpectRows(reads_->CountBalanceRows(rows));
  return reads_->OpenBalanceRows(rows, order);
}

void AuxiliaryLedger::RunAuxiliaryLedger() {
  for (Rows rows = BuildAuxiliaryQuery(); rows.Next();) TakeBalanceRow();
  reads_->CloseMovements();
  loc.totals = posting_rows_.total();
  loc.TOTALSACF = loc.totals.Closing();
  PrintGrandTotal();
}

void AuxiliaryLedger::TakeBalanceRow() {
  if (description_.leaves_out_zero_rows && IsLeftOutAsZero(BalanceOf(sac))) return;
  reads_->StartRow();
  ReadAccount(sac.CUENTA);
  loc.NOMCUENTA = ledgers::AccountLabel();
  const bool is_posting = IsPostingAccount(cue);
  // Comes before the test of the account's sums, so a row left out there still counts in the grand
  // total.
  if (is_posting) posting_rows_.Add(sac);
  if (glo.CLASIFICADO) TakeClassification();

  loc.CAMPO = AccountKey();
  const std::string account = loc.CAMPO + classification_values_;
  // The new key is stored before the test, so `StartAccountPeriod` runs once for each change of
  // key and further rows under the same key go straight on.
  if (std::exchange(account_in_hand_, account) != account && !StartAccountPeriod()) return;

  Read(pro, {sac.IDTERCERO});
  loc.TERCERO = Left(description_.third_party_label(), 80);
  ShowProgress(cue.NOMCUENTA);
  if (description_.account_line_for_each_row) PrintAccountRow();
  if (is_posting && ListsMovements()) PrintAccountMovements();
}

// A chosen third party restricts the sums although it heads no group, so the next one needs sums of its own.
void AuxiliaryLedger::TakeClassification() {
  // The text of the condition serves as the key: going from SAC.CCOSTO = 'A' to 'B' changes it.
  // With no dimension chosen it stays empty, as at the start, and no group is begun.
  const std::string values = AppendRowClassification({}, sac).text();
  if (std::exchange(classification_values_, values) == values) return;
  const ClassificationHeading before = std::exchange(loc.group, description_.group_heading(sac));
  if (before.ROMPTO.empty() && loc.group.ROMPTO.empty()) return;
  const auto group_periods = description_.group_periods ? description_.group_periods : description_.periods;
  loc.group_total = reads_->SumGroup(group_periods());
  Print(group_total_line_);
  export_.AddExportRow(kGroupLine);
}

// With a line per period, account 1105 of year 2024 and month 03 gives 1105202403, then the
// group's key; otherwise its months share 1105.
std::string AuxiliaryLedger::AccountKey() const {
  const std::string account = Clip(sac.CUENTA);
  return (description_.account_line_per_period ? account + sac.ANO + sac.MES : account) + loc.group.ROMPTO;
}

// False when the account's sums are zero, which also leaves out the row in hand.
bool AuxiliaryLedger::StartAccountPeriod() {
  loc.account = reads_->SumAccountLine(IsPostingAccount(cue) && ListsMovements());
  if (IsLeftOutAsZero(loc.account)) {
    reads_->LeaveOutRow();
    return false;
  }
  Print(account_line_);
  return true;
}

// Three rows under one key print three lines here, after the one from `StartAccountPeriod`, but
// export a single row.
void AuxiliaryLedger::PrintAccountRow() {
  Print(account_line_);
  if (std::exchange(account_exported_, account_in_hand_) != account_in_hand_)
    export_.AddExportRow(kAccountLine);
}

bool AuxiliaryLedger::ListsMovements() const {
  return description_.always_lists_movements || Clip(glo.TPINFORME) == "D";
}

void AuxiliaryLedger::PrintAccountMovements() {
  bool has_movements = false;
  for (reads_->OpenMovements(); reads_->NextMovement();) {
    has_movements = true;
    if (account_with_movements_ != sac.CUENTA) Print(movement_heading_);
    account_with_movements_ = sac.CUENTA;
    // Is given the third party of the last line, so it has to come before `TakeThirdParty`
    // replaces it.
    reads_->TakeMovement(third_party_in_hand_);
    TakeThirdParty();
    loc.movement = SidesOf(mch);
    ShowItem(mch.DETALLE);
    if (reads_->IsMovementRepeated() || IsLeftOutAsZero(loc.movement)) continue;
    Print(movement_line_);
    export_.AddExportRow(kMovementLine);
  }
  // A row without movements still gets its third party's line.
  if (!has_movements && (!IsBlank(sac.IDTERCERO) || description_.no_third_party_label)) TakeThirdParty();
}

void AuxiliaryLedger::TakeThirdParty() {
  const std::string third_party = Clip(sac.IDTERCERO) + Clip(sac.CUENTA);
  if (std::exchange(third_party_in_hand_, third_party) != third_party) StartThirdParty();
}

void AuxiliaryLedger::StartThirdParty() {
  if (IsBlank(sac.IDTERCERO)) {
    if (description_.no_third_party_label) loc.TERCERO = description_.no_third_party_label + sac.CUENTA;
    return;
  }
  loc.third_party = reads_->SumThirdParty();
  // Added before the zero test, so figures left off the page stay in this sum.
  loc.third_parties += loc.third_party;
  if (description_.leaves_out_zero_third_parties && IsLeftOutAsZero(loc.third_party)) return;
  Print(third_party_line_);
  export_.AddExportRow(kThirdPartyLine);
}

void AuxiliaryLedger::PrintGrandTotal() {
  Balance& totals = loc.totals;
  if (description_.evens_out_totals && totals.debits != totals.credits) {
    EvenOutClosingTotals(totals.debits, totals.credits);
    // Equal sides show that the difference was evened out; only then are the opening and closing
    // rounded to match.
    if (totals.debits == totals.credits) {
      totals.opening = totals.opening.RoundedToPesos();
      loc.TOTALSACF = loc.TOTALSACF.RoundedToPesos();
    }
  }
  if (totals != Balance() || !loc.TOTALSACF.IsZero()) Print(grand_total_line_);
}

}  // namespace talverin::ledgers
