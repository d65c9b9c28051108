#pragma once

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

  /// The period is the year followed by the month. Rows may come in any order.
  void Add(Key key, std::string_view period, const Balance& balance);
  void Add(const SAC& row);

  /// All the rows of the keys added so far have come: only their sum is kept.
  void Settle();

  Balance total() const;

 private:
  KeyOpenings openings_;
  Balance settled_;  ///< The movements, and the openings of the keys settled.
};

/// The closing balance of a RangeSum, as an aggregate for the database to work out where the rows lie; books
/// that cannot run it refuse its Offer, and the caller adds the rows to a RangeSum itself.
const Aggregate& RangeClosing();

/// The call of RangeClosing on the balance rows of one account, whose dimensions tell their keys apart.
Sql RangeClosingOfAccount();

/// The RangeSum of the balance rows that "FROM SAC WHERE ..." selects.
Balance SumBalancesOverRange(const Sql& rows, Refusal refusal = {});

/// Two closing totals whose magnitudes agree in their pesos but not in their cents both take the larger
/// magnitude, each keeping its sign: liabilities may be kept negative.
void EvenOutClosingTotals(Amount& one, Amount& other);

}  // namespace talverin
