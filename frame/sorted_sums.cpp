#include "frame/sorted_sums.h"

#include <algorithm>
#include <utility>

#include "frame/dimensions.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

std::size_t CountOf(const Sql& columns) { return columns.empty() ? 0 : Split(columns.text(), ',').size(); }

bool HoldsPeriod(const Sql& columns) {
  const std::vector<std::string> names = Split(columns.text(), ',');
  return std::ranges::count(names, "SAC.ANO") > 0 && std::ranges::count(names, "SAC.MES") > 0;
}

// Every balance key of one period opens there, so the database adds each period of a key up.
Sql SumsOfEachPeriod(const Sql& rows, const Sql& columns) {
  const Sql group("?,SAC.ANO,SAC.MES", columns);
  return Sql("SELECT ?,SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ? GROUP BY ? ORDER BY ?", group,
             rows, group, group);
}

// Over several periods only a balance key's own rows tell in which of them it opens. They come in the order of
// `leading`, then account by account, so that only one account's balance keys are held, and in no more order
// than an index can give: with no leading columns, that of each account's periods; after them, the rest of the
// order that the engine completes, as the index that leads with them has it.
Sql RowsByAccount(const Sql& rows, const Sql& columns, const Sql& leading) {
  Sql read = columns;
  read.AddToList(Sql("?,SAC.ANO,SAC.MES", BalanceKeyColumns()));
  Sql order = leading;
  order.AddToList(leading.empty() ? Sql("SAC.COMPANIA,SAC.CUENTA,SAC.ANO,SAC.MES,SAC.IDTERCERO,SAC.ROWID")
                                  : Sql("SAC.COMPANIA,SAC.CUENTA"));
  return Sql("SELECT ?,SAC.SALDOINICIAL,SAC.DEBITOS,SAC.CREDITOS ? ORDER BY ?", read, rows, order);
}

// Whether the balance key lies outside `account`, which then becomes its own: a balance key begins with the
// company and the account. Compared in place, since every balance row passes here.
bool EntersAnotherAccount(const SortedSums::Key& balance_key, SortedSums::Key& account) {
  const auto end =
      balance_key.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(2, balance_key.size()));
  if (std::equal(balance_key.begin(), end, account.begin(), account.end())) return false;
  account.assign(balance_key.begin(), end);
  return true;
}

}  // namespace

RangeSum::Key SortedSums::PeriodSum::BalanceKeyPieces() {
  balance_key_pieces.assign(balance_key.begin(), balance_key.end());
  return balance_key_pieces;
}

Fields SortedSums::PeriodSum::AllFields() {
  Fields fields(key.begin(), key.end());
  fields.insert(fields.end(), balance_key.begin(), balance_key.end());
  fields.insert(fields.end(), {year, month, balance.opening, balance.debits, balance.credits});
  return fields;
}

SortedSums::SortedSums(const Sql& rows, const Sql& columns, Refusal refusal)
    : ahead_{.key = Key(CountOf(columns)),
             .balance_key = Key(HoldsPeriod(columns) ? 0 : CountOf(BalanceKeyColumns()))},
      rows_(
          Select(HoldsPeriod(columns) ? SumsOfEachPeriod(rows, columns) : RowsByAccount(rows, columns, columns),
                 ahead_.AllFields(), refusal)),
      has_ahead_(rows_.Next()) {}

bool SortedSums::Next() {
  if (!has_ahead_) return false;
  sum_ = {.key = ahead_.key, .first_period = ahead_.year + ahead_.month};
  RangeSum range;
  Key account;
  for (; has_ahead_ && ahead_.key == sum_.key; has_ahead_ = rows_.Next()) {
    const std::string period = ahead_.year + ahead_.month;
    sum_.first_period = std::min(sum_.first_period, period);
    if (EntersAnotherAccount(ahead_.balance_key, account)) range.Settle();
    range.Add(ahead_.BalanceKeyPieces(), {ahead_.year, ahead_.month}, ahead_.balance);
  }
  sum_.balance = range.total();
  return true;
}

std::map<SortedSums::Key, SortedSums::Sum> SortedSums::All(const Sql& rows, const Sql& columns,
                                                           Refusal refusal) {
  struct Group {
    Sum sum;
    RangeSum range;
    bool in_account = false;
  };
  std::map<Key, Group> groups;
  std::vector<Group*> of_account;
  PeriodSum row{.key = Key(CountOf(columns)), .balance_key = Key(CountOf(BalanceKeyColumns()))};
  Key account;
  for (Rows read = Select(RowsByAccount(rows, columns, Sql()), row.AllFields(), refusal); read.Next();) {
    if (EntersAnotherAccount(row.balance_key, account)) {
      for (Group* group : std::exchange(of_account, {})) {
        group->range.Settle();
        group->in_account = false;
      }
    }
    const std::string period = row.year + row.month;
    Group& group =
        groups.try_emplace(row.key, Group{.sum = {.key = row.key, .first_period = period}}).first->second;
    if (!std::exchange(group.in_account, true)) of_account.push_back(&group);
    group.sum.first_period = std::min(group.sum.first_period, period);
    group.range.Add(row.BalanceKeyPieces(), {row.year, row.month}, row.balance);
  }
  std::map<Key, Sum> sums;
  for (auto& [key, group] : groups) {
    group.sum.balance = group.range.total();
    sums.emplace(key, std::move(group.sum));
  }
  return sums;
}

bool SortedSums::Seek(const Key& key) {
  while (sum_.key < key) {
    if (!Next()) return false;
  }
  return sum_.key == key;
}

}  // namespace talverin
