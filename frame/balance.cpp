#include "frame/balance.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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

namespace {

std::uint64_t WordOf(const char* letters, std::size_t count) {
  std::uint64_t word = 0;
  std::memcpy(&word, letters, count);
  return word;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

// Eight letters at a time: every balance row's key is hashed, and a multiplication for each letter would chain
// dozens of them on every row.
std::size_t HashOfLetters(std::string_view letters) {
  std::uint64_t hash = letters.size();
  std::size_t at = 0;
  for (; at + 8 <= letters.size(); at += 8) hash = Mixed(hash, WordOf(letters.data() + at, 8));
  if (at < letters.size()) hash = Mixed(hash, WordOf(letters.data() + at, letters.size() - at));
  return hash;
}

}  // namespace

const RangeSum::JoinedKey& RangeSum::Join(Key key) {
  std::size_t size = key.size();
  for (const std::string_view piece : key) size += piece.size();
  row_key_.letters.resize(size);
  char* next = row_key_.letters.data();
  for (const std::string_view piece : key) {
    next = std::ranges::copy(piece, next).out;
    *next++ = '\0';
  }
  row_key_.hash = HashOfLetters(row_key_.letters);
  return row_key_;
}

void RangeSum::Add(Key key, std::string_view period, const Balance& balance) {
  auto found = openings_.find(Join(key));
  if (found == openings_.end()) found = openings_.emplace(row_key_, Opening{std::string(period), {}}).first;
  Opening& opening = found->second;
  if (period < opening.period) opening = {std::string(period), {}};
  if (period == opening.period) opening.amount += balance.opening;
  settled_ += {{}, balance.debits, balance.credits};
}

void RangeSum::Add(const SAC& row) { Add(BalanceKeyPieces(row), row.ANO + row.MES, BalanceOf(row)); }

void RangeSum::Settle() {
  settled_.opening = total().opening;
  openings_.clear();
}

Balance RangeSum::total() const {
  Balance total = settled_;
  for (const auto& [key, opening] : openings_) total.opening += opening.amount;
  return total;
}

namespace {

// The opening, the debits and the credits, then the year, the month and the dimensions.
constexpr int kAmounts = 3, kKeyStart = 2;

// The dimensions are the key: the company and the account are the statement's own.
class RangeClosingGroup : public AggregateGroup {
 public:
  void Add(std::span<const Amount> amounts, std::span<const std::string_view> texts) override {
    period_.assign(texts[0]).append(texts[1]);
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
