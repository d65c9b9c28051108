#include "reports/ledgers/group_totals.h"

namespace talverin {

GroupTotals::GroupTotals(const Sql& rows, std::vector<const Dimension*> dimensions)
    : dimensions_(std::move(dimensions)) {
  SAC sum;
  Fields into{sum.SALDOINICIAL, sum.DEBITOS, sum.CREDITOS, sum.ANO, sum.MES};
  Sql grouped("SAC.ANO,SAC.MES");
  for (const Dimension* dimension : dimensions_) {
    grouped.Append(",SAC.?", Sql::Trusted(dimension->column));
    into.push_back(sum.*dimension->balance);
  }
  const Sql select("SELECT SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS),? ? GROUP BY ?", grouped,
                   rows, grouped);
  for (Rows sums = Select(select, into, kStopWithCode); sums.Next();) totals_[KeyOf(sum)].Add(sum);
}

Balance GroupTotals::Of(const SAC& row) const {
  const auto found = totals_.find(KeyOf(row));
  return found == totals_.end() ? Balance() : found->second.total();
}

std::string GroupTotals::KeyOf(const SAC& row) const {
  std::string key;
  for (const Dimension* dimension : dimensions_) key.append(row.*dimension->balance).push_back('\0');
  return key;
}

}  // namespace talverin
