#pragma once

#include <map>
#include <string>

#include "frame/balance.h"

namespace talverin {

/// The totals of every classification group, from one pass over the balances: no index leads to the rows of one
/// group, and a range of periods heads the same group again each month.
class GroupTotals {
 public:
  /// Of the balance rows that "FROM SAC WHERE ..." selects.
  explicit GroupTotals(const Sql& rows);

  /// Of those that share this row's values of the chosen dimensions.
  Balance Of(const SAC& row) const;

 private:
  std::map<std::string, RangeSum> by_values_;
};

}  // namespace talverin
