/*
 * Adds up balance rows, in one SQL statement where they share a period, or key by key where they
 * span several. RangeSum holds the rule for several periods: it keeps each key's opening apart
 * from the movements, and the database aggregate runs a RangeSum for each group. Offered must hand
 * that aggregate to the books before a statement from OfAccount can call it by name.
 */
#include "frame/balance.h"

#include <algorithm>

#include "frame/dimensions.h"
#include "frame/sorted_sums.h"
#include "platform/data/database.h"

namespace talverin {

Balance& Balance::operator+=(const Balance& other) {
  opening += other.opening;
  debits += other.debits;
  credits += other.credits;
  return *this;
}

// The source holds a reference, so the balance must outlive it.
Source ClosingOf(const Balance& balance) {
  return [&balance] { return balance.Closing(); };
}

Balance SumBalances(const Sql& rows, Refusal refusal) {
  Balance sum;
  SelectOne(Sql("SELECT SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ?", rows),
            {sum.opening, sum.debits, sum.credits}, refusal);
  return sum;
}

void RangeSum::Add(Key key, Period period, const Balance& balance) {
  KeyOpenings::Opening& opening = openings_.Find(key, period);
  const int order = opening.Compare(period);
  // An earlier period replaces the opening and drops what later months gave. For one key, 50 in
  // month 03, then 40 and 5 in 02, leave 45; a row of 04 adds only its movements.
  if (order < 0) opening = KeyOpenings::Opening::At(period);
  if (order <= 0) opening.amount += balance.opening;
  settled_ += {{}, balance.debits, balance.credits};
}

void RangeSum::Add(const SAC& row) { Add(BalanceKeyPieces(row), {row.ANO, row.MES}, BalanceOf(row)); }

void RangeSum::Settle() {
  // total() already includes the settled opening, hence the assignment, and it must run before
  // Clear empties the openings. A key added again afterwards would count its opening a second
  // time.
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
    sum_.Add(texts.subspan(kKeyStart), {texts[0], texts[1]}, {amounts[0], amounts[1], amounts[2]});
  }

  Amount Answer() const override { return sum_.total().Closing(); }

 private:
  RangeSum sum_;
};

// The dimensions apart, or joined as one text.
const Aggregate& RangeClosingAggregate(bool dimensions_joined) {
  const auto aggregate = [](const char* name, std::size_t key_texts) {
    return Aggregate{
        .name = name, .amounts = kAmounts, .texts = kKeyStart + static_cast<int>(key_texts), .start = [] {
          return std::make_unique<RangeClosingGroup>();
        }};
  };
  // Apart, the texts are 2 + 11 = 13; joined, 2 + 1 = 3.
  static const Aggregate apart = aggregate("RANGE_CLOSING", Dimensions().size()),
                         joined = aggregate("RANGE_CLOSING_JOINED", 1);
  return dimensions_joined ? joined : apart;
}

}  // namespace

std::optional<RangeClosing> RangeClosing::Offered() {
  const bool dimensions_joined = books().HasIndex("SACRANGO");
  if (!books().Offer(RangeClosingAggregate(dimensions_joined))) return std::nullopt;
  return RangeClosing(dimensions_joined);
}

// SQLite would rather read SACLLAVE1, which holds every dimension apart, and then join them on every row.
Sql RangeClosing::OfAccount(const Sql& year_of_rows, const Sql& condition) const {
  // SQLite refuses a statement whose INDEXED BY names an index it lacks, so the flag has to come
  // from the HasIndex test in Offered.
  return Sql("?(SAC.SALDOINICIAL,SAC.DEBITOS,SAC.CREDITOS,?,SAC.MES,?),COUNT(*) FROM SAC ? WHERE ?",
             Sql::Trusted(RangeClosingAggregate(dimensions_joined_).name), year_of_rows,
             dimensions_joined_ ? JoinedDimensions() : DimensionColumns(),
             Sql::Trusted(dimensions_joined_ ? "INDEXED BY SACRANGO" : ""), condition);
}

Balance SumBalancesOverRange(const Sql& rows, Refusal refusal) {
  SortedSums sums(rows, Sql(), refusal);
  return sums.Next() ? sums.sum().balance : Balance();
}

void EvenOutClosingTotals(Amount& one, Amount& other) {
  // Taken before either total changes: 1500.20 and -1500.40 become 1500.40 and -1500.40.
  const Amount larger = std::max(Abs(one), Abs(other));
  if (Abs(one).WholePesos() != Abs(other).WholePesos()) return;
  one = one.IsNegative() ? -larger : larger;
  other = other.IsNegative() ? -larger : larger;
}

}  // namespace talverin
