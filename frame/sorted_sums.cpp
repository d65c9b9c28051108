#include "frame/sorted_sums.h"

#include "platform/runtime/text.h"

namespace talverin {
namespace {

Sql SumsByPeriod(const Sql& rows, const Sql& columns) {
  const Sql group = columns.empty() ? Sql("SAC.ANO,SAC.MES") : Sql("?,SAC.ANO,SAC.MES", columns);
  return Sql("SELECT ?,SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ? GROUP BY ? ORDER BY ?", group,
             rows, group, group);
}

}  // namespace

Fields SortedSums::PeriodSum::AllFields() {
  Fields fields(key.begin(), key.end());
  fields.insert(fields.end(), {year, month, balance.opening, balance.debits, balance.credits});
  return fields;
}

SortedSums::SortedSums(const Sql& rows, const Sql& columns, Refusal refusal)
    : ahead_{.key = Key(columns.empty() ? 0 : Split(columns.text(), ',').size())},
      rows_(Select(SumsByPeriod(rows, columns), ahead_.AllFields(), refusal)),
      has_ahead_(rows_.Next()) {}

bool SortedSums::Next() {
  if (!has_ahead_) return false;
  sum_.key = ahead_.key;
  sum_.first_period = ahead_.year + ahead_.month;
  RangeSum range;
  for (; has_ahead_ && ahead_.key == sum_.key; has_ahead_ = rows_.Next()) {
    range.Add(ahead_.year + ahead_.month, ahead_.balance);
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
