#include "frame/sorted_sums.h"

#include <algorithm>
#include <optional>

#include "frame/dimensions.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// By balance key and then by period, so that Next finds each balance key's earliest rows first. The rows come
// one by one: their whole cents add up the same here, and the database is spared a grouping on every column of
// the key.
Sql RowsByPeriod(const Sql& rows, const Sql& columns) {
  Sql order = columns;
  order.AddToList(Sql("?,SAC.ANO,SAC.MES", BalanceKeyColumns()));
  return Sql("SELECT ?,SAC.SALDOINICIAL,SAC.DEBITOS,SAC.CREDITOS ? ORDER BY ?", order, rows, order);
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
      rows_(Select(RowsByPeriod(rows, columns), ahead_.AllFields(), refusal)),
      has_ahead_(rows_.Next()) {}

bool SortedSums::Next() {
  if (!has_ahead_) return false;
  sum_ = {.key = ahead_.key, .first_period = ahead_.year + ahead_.month};
  // A balance key's rows come together, the earliest first, and only those of its earliest period open.
  std::optional<Key> balance_key;
  std::string opening_period;
  for (; has_ahead_ && ahead_.key == sum_.key; has_ahead_ = rows_.Next()) {
    const std::string period = ahead_.year + ahead_.month;
    sum_.first_period = std::min(sum_.first_period, period);
    if (balance_key != ahead_.balance_key) {
      balance_key = ahead_.balance_key;
      opening_period = period;
    }
    const Amount opening = period == opening_period ? ahead_.balance.opening : Amount();
    sum_.balance += {opening, ahead_.balance.debits, ahead_.balance.credits};
  }
  return true;
}

bool SortedSums::Seek(const Key& key) {
  while (sum_.key < key) {
    if (!Next()) return false;
  }
  return sum_.key == key;
}

}  // namespace talverin
