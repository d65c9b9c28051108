/*
 * Supplies the walk with rows, sums and movements, and keeps what can serve more than one row.
 * Group totals and voucher headers last for the whole run, while third-party totals, movements and
 * the row left out belong to one account line. SumAccountLine starts each line by dropping the
 * last one's.
 */
#include "reports/ledgers/ledger_reads.h"

#include <utility>
#include <vector>

#include "frame/dimensions.h"
#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "reports/ledgers/balance_rows.h"

namespace talverin::ledgers {
namespace {

GroupTotals ThirdPartiesOfAccountLine() {
  return GroupTotals::OfOnePeriod(RowsOfAccountPeriod(), {FindDimension("Tercero")});
}

}  // namespace

int LedgerReads::CountBalanceRows(const Sql& rows) {
  // Headers weighs this count when the first movements are opened, so the count has to be taken
  // before that.
  balance_rows_ = Count(Sql("SELECT COUNT(*) ?", rows));
  return balance_rows_;
}

Rows LedgerReads::OpenBalanceRows(const Sql& rows, const Sql& order) {
  Sql columns("SAC.ROWID,SAC.COMPANIA,SAC.ANO,SAC.MES,SAC.CUENTA,SAC.SALDOINICIAL,SAC.DEBITOS,SAC.CREDITOS");
  Fields into{row_id_, sac.COMPANIA, sac.ANO, sac.MES, sac.CUENTA, sac.SALDOINICIAL, sac.DEBITOS, sac.CREDITOS};
  // The columns and their targets are matched by position, so both lists must grow together.
  for (const Dimension& dimension : Dimensions()) {
    columns.Append(",SAC.?", Sql::Trusted(dimension.column));
    into.push_back(sac.*dimension.balance);
  }
  return Select(Sql("SELECT ? ? ORDER BY ?", columns, rows, order), into);
}

Balance LedgerReads::SumGroup(const Sql& periods) {
  // Only the first call reads `periods`; later calls answer from the totals already made.
  if (!group_totals_)
    group_totals_.emplace(PostingRows(periods).Append("?", TypedRanges()), ChosenDimensions());
  return group_totals_->Of(sac);
}

Balance LedgerReads::SumAccountLine(bool sums_third_parties) {
  row_left_out_.clear();
  third_party_totals_.reset();
  movements_.reset();
  if (!sums_third_parties) return SumBalances(RowsOfAccountPeriod(), kStopWithCode);
  third_party_totals_ = ThirdPartiesOfAccountLine();
  // Each row falls in exactly one third-party group, so the groups add up to the account line and
  // no second statement is needed.
  return third_party_totals_->Total();
}

Balance LedgerReads::SumThirdParty() {
  if (!third_party_totals_) third_party_totals_ = ThirdPartiesOfAccountLine();
  return third_party_totals_->Of(sac);
}

void LedgerReads::OpenMovements() {
  // Later rows of the account line go on with the statement already open. A row to leave out must
  // therefore be marked before the first call.
  if (!movements_) movements_.emplace(row_left_out_, Headers());
}

const VoucherHeaders* LedgerReads::Headers() {
  // The exchange lets the decision be made once: if the headers are not worth reading the first
  // time, every later call returns null.
  if (!std::exchange(headers_decided_, true) && VoucherHeaders::WorthReading(balance_rows_)) headers_.emplace();
  if (!headers_) return nullptr;
  headers_->ReadPeriod(glo.CIAUSR, sac.ANO, sac.MES);
  return &*headers_;
}

}  // namespace talverin::ledgers
