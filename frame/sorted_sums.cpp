#include "frame/sorted_sums.h"

#include <algorithm>

#include "frame/dimensions.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// By balance key too, since each key opens in its own first period.
Sql SumsByPeriod(const Sql& rows, const Sql& columns) {
  Sql group = columns;
  group.AddToList(Sql("?,SAC.ANO,SAC.MES", BalanceKeyColumns()));
  return Sql("SELECT ?,SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ? GROUP BY ? ORDER BY ?", group,
             rows, group, group);
}

std::size_t CountOf(const Sql& columns) { return columns.empty() ? 0 : Split(columns.text(), ',').size(); }

}  // namespace

Fields SortedSums::PeriodSum::AllFields() {
  Fields fields(key.begin(), key.end());
  fields.insert(fields.end(), balance_key.begin(), balance_key.end());
  fields.insert(fields.end(), {year, month, balance.opening, balance.debits, balance.credits});
  return fields;
}

SortedSums::SortedSums(const Sql& rows, const Sql& columns, Refusal refusal)
    : ahead_{.key = Key(CountOf(columns)), .balance_key = Key(CountOf(BalanceKeyColumns()))},
      rows_(Select(SumsByPeriod(rows, columns), ahead_.AllFields(), refusal)),
      has_ahead_(rows_.Next()) {}

bool SortedSums::Next() {
  if (!has_ahead_) return false;
  sum_.key = ahead_.key;
  sum_.first_period = ahead_.year + ahead_.month;
  RangeSum range;
  for (; has_ahead_ && ahead_.key == sum_.key; has_ahead_ = rows_.Next()) {
    const std::string period = ahead_.year + ahead_.month;
    sum_.first_period = std::min(sum_.first_period, period);
    range.Add(Join(ahead_.balance_key, std::string(1, '\0')), period, ahead_.balance);
  }
  sum_.balance = range.total();
  return true;
}

bool SortedSums::Seek(const Key& key) {
  while (sum_.key < key) {
    if (!Next()) return false;
  }
  return sum_.key == key;
}

}  // namespace talverin
