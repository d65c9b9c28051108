#include "reports/ledgers/group_totals.h"

namespace talverin::ledgers {

GroupTotals::GroupTotals(const Sql& rows, std::vector<const Dimension*> dimensions)
    : dimensions_(std::move(dimensions)) {
  Sql columns;
  for (const Dimension* dimension : dimensions_)
    columns.AddToList(Sql("SAC.?", Sql::Trusted(dimension->column)));
  for (SortedSums sums(rows, columns, kStopWithCode); sums.Next();)
    totals_[sums.sum().key] = sums.sum().balance;
}

Balance GroupTotals::Of(const SAC& row) const {
  const auto found = totals_.find(KeyOf(row));
  return found == totals_.end() ? Balance() : found->second;
}

SortedSums::Key GroupTotals::KeyOf(const SAC& row) const {
  SortedSums::Key key;
  for (const Dimension* dimension : dimensions_) key.push_back(row.*dimension->balance);
  return key;
}

}  // namespace talverin::ledgers
