#pragma once

#include <map>
#include <vector>

#include "frame/balance.h"
#include "frame/dimensions.h"
#include "frame/sorted_sums.h"

namespace talverin::ledgers {

/// The totals of many groups of balance rows, from one pass over them instead of a statement for each group.
class GroupTotals {
 public:
  /// Of the rows that "FROM SAC WHERE ..." selects, by their values of those dimensions.
  GroupTotals(const Sql& rows, std::vector<const Dimension*> dimensions);

  /// Of the group that this row belongs to.
  Balance Of(const SAC& row) const;

 private:
  SortedSums::Key KeyOf(const SAC& row) const;

  std::vector<const Dimension*> dimensions_;
  std::map<SortedSums::Key, Balance> totals_;
};

}  // namespace talverin::ledgers
