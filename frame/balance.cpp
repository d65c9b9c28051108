#include "frame/balance.h"

#include <algorithm>

#include "frame/dimensions.h"
#include "frame/sorted_sums.h"

namespace talverin {

Balance& Balance::operator+=(const Balance& other) {
  opening += other.opening;
  debits += other.debits;
  credits += other.credits;
  return *this;
}

Source ClosingOf(const Balance& balance) {
  return [&balance] { return balance.Closing(); };
}

Balance SumBalances(const Sql& rows, Refusal refusal) {
  Balance sum;
  SelectOne(Sql("SELECT SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ?", rows),
            {sum.opening, sum.debits, sum.credits}, refusal);
  return sum;
}

void RangeSum::Add(const std::string& key, const std::string& period, const Balance& balance) {
  Opening& opening = openings_.try_emplace(key, Opening{period, {}}).first->second;
  if (period < opening.period) opening = {period, {}};
  if (period == opening.period) opening.amount += balance.opening;
  settled_ += {{}, balance.debits, balance.credits};
}

void RangeSum::Add(const SAC& row) { Add(BalanceKeyOf(row), row.ANO + row.MES, BalanceOf(row)); }

void RangeSum::Settle() {
  settled_.opening = total().opening;
  openings_.clear();
}

Balance RangeSum::total() const {
  Balance total = settled_;
  for (const auto& [key, opening] : openings_) total.opening += opening.amount;
  return total;
}

Balance SumBalancesOverRange(const Sql& rows, Refusal refusal) {
  SortedSums sums(rows, Sql(), refusal);
  return sums.Next() ? sums.sum().balance : Balance();
}

void EvenOutClosingTotals(Amount& one, Amount& other) {
  const Amount larger = std::max(Abs(one), Abs(other));
  if (Abs(one).WholePesos() != Abs(other).WholePesos()) return;
  one = one.IsNegative() ? -larger : larger;
  other = other.IsNegative() ? -larger : larger;
}

}  // namespace talverin
