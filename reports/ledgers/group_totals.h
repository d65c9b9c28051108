#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/balance.h"
#include "frame/dimensions.h"

namespace talverin {

/// The totals of many groups of balance rows, from one pass over them instead of a statement for each group.
class GroupTotals {
 public:
  /// Of the rows that "FROM SAC WHERE ..." selects, by their values of those dimensions.
  GroupTotals(const Sql& rows, std::vector<const Dimension*> dimensions);

  /// Of the group that this row belongs to.
  Balance Of(const SAC& row) const;

 private:
  std::string KeyOf(const SAC& row) const;

  std::vector<const Dimension*> dimensions_;
  std::map<std::string, RangeSum> totals_;
};

}  // namespace talverin
