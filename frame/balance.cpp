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

void RangeSum::Add(Key key, std::string_view period, const Balance& balance) {
  KeyOpenings::Opening& opening = openings_.Find(key, period);
  const int order = period.compare(opening.period);
  if (order < 0) opening = {std::string(period), {}};
  if (order <= 0) opening.amount += balance.opening;
  settled_ += {{}, balance.debits, balance.credits};
}

void RangeSum::Add(const SAC& row) { Add(BalanceKeyPieces(row), row.ANO + row.MES, BalanceOf(row)); }

void RangeSum::Settle() {
  settled_.opening = total().opening;
  openings_.Clear();
}

Balance RangeSum::total() const {
  Balance total = settled_;
  total.opening += openings_.Total();
  return total;
}

namespace {

// The opening, the debits and the credits, then the year, the month and the dimensions.
constexpr int kAmounts = 3, kKeyStart = 2;

// The dimensions are the key: the company and the account are the statement's own.
class RangeClosingGroup : public AggregateGroup {
 public:
  void Add(std::span<const Amount> amounts, std::span<const std::string_view> texts) override {
    period_.clear();
    period_.append(texts[0]).append(texts[1]);
    sum_.Add(texts.subspan(kKeyStart), period_, {amounts[0], amounts[1], amounts[2]});
  }

  Amount Answer() const override { return sum_.total().Closing(); }

 private:
  RangeSum sum_;
  std::string period_;
};

}  // namespace

const Aggregate& RangeClosing() {
  static const Aggregate aggregate{.name = "RANGE_CLOSING",
                                   .amounts = kAmounts,
                                   .texts = kKeyStart + static_cast<int>(Dimensions().size()),
                                   .start = [] { return std::make_unique<RangeClosingGroup>(); }};
  return aggregate;
}

Sql RangeClosingOfAccount() {
  return Sql("?(SAC.SALDOINICIAL,SAC.DEBITOS,SAC.CREDITOS,SAC.ANO,SAC.MES,?)",
             Sql::Trusted(RangeClosing().name), DimensionColumns());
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
