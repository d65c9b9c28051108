#pragma once

#include <string>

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

/// A sum over several periods. Each period opens with what the one before closed with, so only the opening
/// balances of the earliest period that has rows count.
class RangeSum {
 public:
  /// The period is the year followed by the month. Rows may come in any order.
  void Add(const std::string& period, const Balance& balance);
  void Add(const SAC& row) { Add(row.ANO + row.MES, BalanceOf(row)); }

  const Balance& total() const { return total_; }

 private:
  std::string first_period_;
  Balance total_;
};

/// The RangeSum of the balance rows that "FROM SAC WHERE ..." selects.
Balance SumBalancesOverRange(const Sql& rows, Refusal refusal = {});

/// Two closing totals that agree in their pesos but not in their cents both become the larger one.
void BalanceClosingTotals(Amount& one, Amount& other);

}  // namespace talverin
