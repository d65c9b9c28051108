#include "frame/balance.h"

#include <algorithm>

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

void RangeSum::Add(const std::string& period, const Balance& balance) {
  if (first_period_.empty() || period < first_period_) {
    first_period_ = period;
    total_.opening = {};
  }
  total_ += {period == first_period_ ? balance.opening : Amount(), balance.debits, balance.credits};
}

Balance SumBalancesOverRange(const Sql& rows, Refusal refusal) {
  SortedSums sums(rows, Sql(), refusal);
  return sums.Next() ? sums.sum().balance : Balance();
}

void BalanceClosingTotals(Amount& one, Amount& other) {
  if (one.cents() / 100 == other.cents() / 100) one = other = std::max(one, other);
}

}  // namespace talverin
