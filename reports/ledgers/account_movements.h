#pragma once

#include <set>
#include <string>

#include "platform/data/select.h"
#include "reports/ledgers/voucher_documents.h"

namespace talverin::ledgers {

/// The movements behind all the balance rows of one account line, from one statement instead of one for each
/// row and one for each voucher. A balance row goes by its ROWID.
class AccountMovements {
 public:
  /// For the account, period and classification values in `sac`, but for the row that the ledger left out.
  /// Without the documents at hand, the statement reads each line's from its header.
  AccountMovements(const std::string& row_left_out, const VoucherDocuments* documents);
  AccountMovements(const AccountMovements&) = delete;

  /// Leaves the row's next line in `mch`, and its voucher's document in `mcp`. Every row must be read to its
  /// end, in the order of the third parties and then of the rows themselves.
  bool Next(const std::string& row);

  /// Whether that line came already, with an earlier row that agrees with its own in every dimension.
  bool IsRepeated() const { return repeated_; }

 private:
  const VoucherDocuments* documents_;
  std::string row_of_line_, line_, voucher_;
  std::string row_in_hand_;
  std::set<std::string> first_lines_;  ///< Rows share all their lines or none, so the first one tells.
  bool repeated_ = false;
  bool has_line_ = false;
  Rows lines_;
};

}  // namespace talverin::ledgers
