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

  /// The same of rows of one period, where every balance key opens: the database adds each group up.
  static GroupTotals OfOnePeriod(const Sql& rows, std::vector<const Dimension*> dimensions);

  /// Of the group that this row belongs to.
  Balance Of(const SAC& row) const;

  /// Of all the groups.
  Balance Total() const;

 private:
  explicit GroupTotals(std::vector<const Dimension*> dimensions) : dimensions_(std::move(dimensions)) {}
  Sql KeyColumns() const;
  SortedSums::Key KeyOf(const SAC& row) const;

  std::vector<const Dimension*> dimensions_;
  std::map<SortedSums::Key, Balance> totals_;
};

}  // namespace talverin::ledgers
