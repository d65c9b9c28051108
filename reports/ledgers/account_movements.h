#pragma once

#include <string>

#include "platform/data/select.h"

namespace talverin {

/// The movements behind all the balance rows of one account line, from one statement instead of one for each
/// row and one for each voucher. A balance row goes by its ROWID.
class AccountMovements {
 public:
  /// For the account, period and classification values in `sac`, but for the row that the ledger left out.
  explicit AccountMovements(const std::string& row_left_out);
  AccountMovements(const AccountMovements&) = delete;

  /// Leaves the row's next line in `mch`, and its voucher's document in `mcp`. Every row must be read to its
  /// end, in the order of the third parties and then of the rows themselves.
  bool Next(const std::string& row);

 private:
  std::string row_of_line_;
  bool has_line_ = false;
  Rows lines_;
};

}  // namespace talverin
