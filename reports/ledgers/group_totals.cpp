/*
 * Adds up balance rows by the values of some dimensions and then answers for single groups from
 * memory. The sums come either from SortedSums or from a GROUP BY in the database. Both fill
 * `totals_` under keys that follow the order of `dimensions_`.
 */
#include "reports/ledgers/group_totals.h"

namespace talverin::ledgers {

GroupTotals::GroupTotals(const Sql& rows, std::vector<const Dimension*> dimensions)
    : dimensions_(std::move(dimensions)) {
  for (const auto& [key, sum] : SortedSums::All(rows, KeyColumns(), kStopWithCode)) totals_[key] = sum.balance;
}

GroupTotals GroupTotals::OfOnePeriod(const Sql& rows, std::vector<const Dimension*> dimensions) {
  GroupTotals totals(std::move(dimensions));
  const Sql columns = totals.KeyColumns();
  SortedSums::Key key(totals.dimensions_.size());
  Balance sum;
  // The select writes into `key` and `sum` through these fields, so each Next overwrites them and
  // the map has to take its copy inside the loop. Resizing `key` after this point would leave the
  // fields dangling.
  Fields into(key.begin(), key.end());
  into.insert(into.end(), {sum.opening, sum.debits, sum.credits});
  for (Rows groups =
           Select(Sql("SELECT ?,SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ? GROUP BY ?", columns,
                      rows, columns),
                  std::move(into), kStopWithCode);
       groups.Next();)
    totals.totals_[key] = sum;
  return totals;
}

Sql GroupTotals::KeyColumns() const {
  Sql columns;
  for (const Dimension* dimension : dimensions_)
    columns.AddToList(Sql("SAC.?", Sql::Trusted(dimension->column)));
  return columns;
}

Balance GroupTotals::Of(const SAC& row) const {
  const auto found = totals_.find(KeyOf(row));
  // A group without rows is no error and gives an empty balance.
  return found == totals_.end() ? Balance() : found->second;
}

Balance GroupTotals::Total() const {
  Balance total;
  for (const auto& [key, sum] : totals_) total += sum;
  return total;
}

SortedSums::Key GroupTotals::KeyOf(const SAC& row) const {
  SortedSums::Key key;
  // Must go through the dimensions in the same order as KeyColumns, or no lookup would find its
  // group.
  for (const Dimension* dimension : dimensions_) key.push_back(row.*dimension->balance);
  return key;
}

}  // namespace talverin::ledgers
