#pragma once

#include <optional>
#include <string>

#include "frame/balance.h"
#include "platform/data/select.h"
#include "reports/ledgers/account_movements.h"
#include "reports/ledgers/group_totals.h"

namespace talverin::ledgers {

/// Where the walk of an auxiliary ledger takes its rows, sums and movements from, each for the balance row in
/// `sac`. The sums of groups and third parties come from one pass over their rows, and the movements of an
/// account line from one statement. The ledger that shows its statements wraps these.
class LedgerReads {
 public:
  virtual ~LedgerReads() = default;

  /// Of the rows of "FROM SAC WHERE ...".
  virtual int CountBalanceRows(const Sql& rows);

  /// Those of GLO:SQL, the same in that order, with no more of their columns than a ledger needs: the grand
  /// total tells their balance keys apart.
  virtual Rows OpenBalanceRows(const Sql& rows, const Sql& order);

  /// Before the walk takes the row.
  virtual void StartRow() {}

  /// Of the row's classification group over those periods, which must be the same for the whole run.
  virtual Balance SumGroup(const Sql& periods);

  /// Of the rows behind the row's account line, which starts here. When the line's third parties will be
  /// summed, their sums come with it.
  virtual Balance SumAccountLine(bool sums_third_parties);

  /// The movements of that account line leave out those of the row in hand: its line had no sums.
  void LeaveOutRow() { row_left_out_ = row_id_; }

  /// Of the row's third party within the account line.
  virtual Balance SumThirdParty();

  /// The row's movements, each left in `mch` and its voucher's document in `mcp`.
  virtual void OpenMovements();
  virtual bool NextMovement() { return movements_->Next(row_id_); }

  /// Before the walk takes the movement, with the third party that it started last.
  virtual void TakeMovement(const std::optional<std::string>& /*third_party_in_hand*/) {}

  /// Whether the movement came already, with an earlier row that agrees with this one in every dimension.
  virtual bool IsMovementRepeated() const { return movements_->IsRepeated(); }

  /// Lets go of the last account line's statement.
  void CloseMovements() { movements_.reset(); }

 private:
  /// Those of the period of the row in hand, when the listing is worth reading them for.
  const VoucherHeaders* Headers();

  std::string row_id_;
  int balance_rows_ = 0;
  std::optional<GroupTotals> group_totals_;
  bool headers_decided_ = false;  ///< When the first movements are read.
  std::optional<VoucherHeaders> headers_;

  // Of the account line in hand.
  std::string row_left_out_;
  std::optional<GroupTotals> third_party_totals_;
  std::optional<AccountMovements> movements_;
};

}  // namespace talverin::ledgers
