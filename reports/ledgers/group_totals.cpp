#include "reports/ledgers/group_totals.h"

#include "reports/ledgers/balance_rows.h"

namespace talverin {
namespace {

std::string ValuesOf(const SAC& row) { return AppendRowClassification({}, row).text(); }

}  // namespace

GroupTotals::GroupTotals(const Sql& rows) {
  SAC sum;
  Fields into{sum.SALDOINICIAL, sum.DEBITOS, sum.CREDITOS, sum.ANO, sum.MES};
  Sql grouped("SAC.ANO,SAC.MES");
  for (const Dimension* dimension : ChosenDimensions()) {
    grouped.Append(",SAC.?", Sql::Trusted(dimension->column));
    into.push_back(sum.*dimension->balance);
  }
  const Sql select("SELECT SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS),? ? GROUP BY ?", grouped,
                   rows, grouped);
  for (Rows sums = Select(select, into, kStopWithCode); sums.Next();) by_values_[ValuesOf(sum)].Add(sum);
}

Balance GroupTotals::Of(const SAC& row) const {
  const auto found = by_values_.find(ValuesOf(row));
  return found == by_values_.end() ? Balance() : found->second.total();
}

}  // namespace talverin
