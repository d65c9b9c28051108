#pragma once

#include <string>

#include "frame/balance.h"

namespace talverin::balances {

/// Reads a statement over the balances a second time, ahead of the report, so that an account's line can show
/// the sum of its rows before they print, however many they are. A run is the consecutive rows of one account
/// within one classification group.
class AccountRuns {
 public:
  explicit AccountRuns(const Sql& balance_rows);

  /// Called for every row of the statement, in order. True for the first row of a run.
  bool TakeRow();

  const Balance& sum() const { return sum_; }

 private:
  SAC ahead_;
  Rows rows_;
  bool has_ahead_;
  int rows_left_ = 0;
  Balance sum_;
};

}  // namespace talverin::balances
