#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/key_openings.h"
#include "platform/data/select.h"
#include "platform/runtime/source.h"

namespace talverin {

/// Debit-positive, as the books store it.
struct Balance {
  Amount Closing() const { return opening + debits - credits; }

  /// All three round to no whole peso, which leaves a line out unless zeros are wanted.
  bool RoundsToZero() const {
    return opening.RoundsToZero() && debits.RoundsToZero() && credits.RoundsToZero();
  }

  Balance& operator+=(const Balance& other);
  bool operator==(const Balance&) const = default;

  Amount opening, debits, credits;
};

inline Balance BalanceOf(const SAC& row) { return {row.SALDOINICIAL, row.DEBITOS, row.CREDITOS}; }

/// For a layout: the closing balance as it is when the band prints.
Source ClosingOf(const Balance& balance);

/// The sum of the balance rows that "FROM SAC WHERE ..." selects, all of one period.
Balance SumBalances(const Sql& rows, Refusal refusal = {});

/// A sum over several periods. Each balance key (account, third party, dimensions and project) carries its
/// balance from month to month, so its opening balance counts once, from the earliest period in which it has
/// rows: a key that first appears in a later month of the range brings its opening balance with it. This is the
/// one place that says so.
class RangeSum {
 public:
  /// The pieces that tell a balance key from the others as a row holds them, such as the company, the account
  /// and each dimension. Every row of one sum names its key with the same pieces.
  using Key = KeyOpenings::Key;
  using Period = KeyOpenings::Period;

  /// Rows may come in any order.
  void Add(Key key, Period period, const Balance& balance);
  void Add(const SAC& row);

  /// All the rows of the keys added so far have come: only their sum is kept.
  void Settle();

  Balance total() const;

 private:
  KeyOpenings openings_;
  Balance settled_;  ///< The movements, and the openings of the keys settled.
};

/// The closing balance of a RangeSum, as an aggregate for the database to work out where the rows lie. Books
/// that hold SACRANGO hand each row's dimensions over joined, from that index; others hand them over apart.
class RangeClosing {
 public:
  /// None where the books cannot run it: the caller then adds the rows to a RangeSum itself.
  static std::optional<RangeClosing> Offered();

  /// "RANGE_CLOSING(...),COUNT(*) FROM SAC ... WHERE condition": the closing balance of the rows of one account
  /// that `condition` selects, and how many they are. Their year is `year_of_rows`, such as "SAC.ANO".
  Sql OfAccount(const Sql& year_of_rows, const Sql& condition) const;

 private:
  explicit RangeClosing(bool dimensions_joined) : dimensions_joined_(dimensions_joined) {}

  bool dimensions_joined_;
};

/// The RangeSum of the balance rows that "FROM SAC WHERE ..." selects.
Balance SumBalancesOverRange(const Sql& rows, Refusal refusal = {});

/// Two closing totals whose magnitudes agree in their pesos but not in their cents both take the larger
/// magnitude, each keeping its sign: liabilities may be kept negative.
void EvenOutClosingTotals(Amount& one, Amount& other);

}  // namespace talverin
