#include "reports/ledgers/auxiliary_ledger.h"

#include <algorithm>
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

void AuxiliaryLedger::Init() {
  SetMonthName();
  sac = {};
  cue = {};
  mch = {};
  mcp = {};
}

Sql AuxiliaryLedger::BalanceOrder() const {
  Sql order = LeadingOrder();
  if (glo.CLASIFICADO) AppendClassificationOrder(order);
  order.AddToList(Sql("SAC.CUENTA"));
  if (std::ranges::none_of(ChosenDimensions(), &Dimension::IsThirdParty)) order.AddToList(Sql("SAC.IDTERCERO"));
  return order;
}

Rows AuxiliaryLedger::BuildAuxiliaryQuery() {
  const Sql rows("???", CompanyRows(Periods()), AccountRangeCondition(), TypedRanges());
  const Sql order = BalanceOrder();
  glo.SQL = Sql("SELECT * ? ORDER BY ?", rows, order);
  return OpenBalanceRows(rows, order);
}

void AuxiliaryLedger::RunAuxiliaryLedger() {
  for (Rows rows = BuildAuxiliaryQuery(); rows.Next();) TakeBalanceRow();
  movements_.reset();
  loc.totals = posting_rows_.total();
  loc.TOTALSACF = loc.totals.Closing();
  PrintGrandTotal();
}

// The rows of GLO:SQL, with no more of their columns than a ledger needs: the grand total tells their balance
// keys apart.
Rows AuxiliaryLedger::OpenBalanceRows(const Sql& rows, const Sql& order) {
  ExpectRows(Count(Sql("SELECT COUNT(*) ?", rows)));
  Sql columns("SAC.ROWID,SAC.COMPANIA,SAC.ANO,SAC.MES,SAC.CUENTA,SAC.SALDOINICIAL,SAC.DEBITOS,SAC.CREDITOS");
  Fields into{row_id_, sac.COMPANIA, sac.ANO, sac.MES, sac.CUENTA, sac.SALDOINICIAL, sac.DEBITOS, sac.CREDITOS};
  for (const Dimension& dimension : Dimensions()) {
    columns.Append(",SAC.?", Sql::Trusted(dimension.column));
    into.push_back(sac.*dimension.balance);
  }
  return Select(Sql("SELECT ? ? ORDER BY ?", columns, rows, order), into);
}

void AuxiliaryLedger::TakeBalanceRow() {
  ReadAccount(sac.CUENTA);
  loc.NOMCUENTA = ledgers::AccountLabel();
  const bool is_posting = IsPostingAccount(cue);
  if (is_posting) posting_rows_.Add(sac);
  if (glo.CLASIFICADO) TakeClassification();

  loc.CAMPO = AccountKey();
  const std::string account = loc.CAMPO + classification_values_;
  if (std::exchange(account_in_hand_, account) != account && !StartAccountPeriod()) return;

  Read(pro, {sac.IDTERCERO});
  loc.TERCERO = Left(ThirdPartyLabel(), 80);
  ShowProgress(cue.NOMCUENTA);
  PrintAccountRow();
  if (is_posting && ListsMovements()) PrintAccountMovements();
}

// A chosen third party restricts the sums although it heads no group, so the next one needs sums of its own.
void AuxiliaryLedger::TakeClassification() {
  const std::string values = AppendRowClassification({}, sac).text();
  if (std::exchange(classification_values_, values) == values) return;
  const ClassificationHeading before = std::exchange(loc.group, HeadingOfRow());
  if (before.ROMPTO.empty() && loc.group.ROMPTO.empty()) return;
  loc.group_total = SumClassificationTotal();
  Print(group_total_line_);
  export_.AddExportRow(kGroupLine);
}

Balance AuxiliaryLedger::GroupTotalOver(const Sql& periods) {
  if (!group_totals_)
    group_totals_.emplace(PostingRows(periods).Append("?", TypedRanges()), ChosenDimensions());
  return group_totals_->Of(sac);
}

std::string AuxiliaryLedger::AccountKey() const {
  return Clip(sac.CUENTA) + sac.ANO + sac.MES + loc.group.ROMPTO;
}

// False when the account's sums are zero, which also leaves out the row in hand.
bool AuxiliaryLedger::StartAccountPeriod() {
  third_party_totals_.reset();
  movements_.reset();
  loc.account = SumAccountPeriod();
  const bool prints = !IsLeftOutAsZero(loc.account);
  row_left_out_ = prints ? "" : row_id_;
  if (prints) PrintAccountLine();
  return prints;
}

Balance AuxiliaryLedger::SumAccountPeriod() { return SumBalances(RowsOfAccountPeriod(), kStopWithCode); }

std::string AuxiliaryLedger::ThirdPartyLabel() const {
  return "* " + Clip(sac.IDTERCERO) + " " + pro.RAZONSOCIAL;
}

bool AuxiliaryLedger::ListsMovements() const { return Clip(glo.TPINFORME) == "D"; }

void AuxiliaryLedger::PrintAccountMovements() {
  bool has_movements = false;
  for (OpenMovements(); NextMovement();) {
    has_movements = true;
    if (account_with_movements_ != sac.CUENTA) Print(movement_heading_);
    account_with_movements_ = sac.CUENTA;
    TakeMovement();
    TakeThirdParty();
    loc.movement = SidesOf(mch);
    ShowItem(mch.DETALLE);
    if (IsMovementRepeated() || IsLeftOutAsZero(loc.movement)) continue;
    Print(movement_line_);
    export_.AddExportRow(kMovementLine);
  }
  if (!has_movements) TakeRowWithoutMovements();
}

void AuxiliaryLedger::TakeRowWithoutMovements() {
  if (!IsBlank(sac.IDTERCERO)) TakeThirdParty();
}

void AuxiliaryLedger::OpenMovements() {
  if (!movements_) movements_.emplace(row_left_out_);
}

void AuxiliaryLedger::TakeThirdParty() {
  const std::string third_party = Clip(sac.IDTERCERO) + Clip(sac.CUENTA);
  if (std::exchange(third_party_in_hand_, third_party) != third_party) StartThirdParty();
}

void AuxiliaryLedger::StartThirdParty() {
  if (IsBlank(sac.IDTERCERO)) return;
  loc.third_party = SumThirdParty();
  loc.third_parties += loc.third_party;
  if (!HasThirdPartyLine()) return;
  Print(third_party_line_);
  export_.AddExportRow(kThirdPartyLine);
}

Balance AuxiliaryLedger::SumThirdParty() {
  if (!third_party_totals_)
    third_party_totals_.emplace(RowsOfAccountPeriod(), std::vector{FindDimension("Tercero")});
  return third_party_totals_->Of(sac);
}

void AuxiliaryLedger::PrintGrandTotal() {
  if (loc.totals != Balance() || !loc.TOTALSACF.IsZero()) Print(grand_total_line_);
}

}  // namespace talverin::ledgers
