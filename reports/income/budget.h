#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/dimensions.h"
#include "platform/data/sql.h"

namespace talverin::income {

struct BudgetMatch {
  Amount amount;

  /// What a total gains: the amount the first time, and nothing when another balance row matched it before.
  Amount uncounted;
};

/// Matches balance rows with the budget GLO:PRESUPUESTO, in the dimensions that their account's item names. One
/// object serves one statement, which asks for each account in a single period.
class Budget {
 public:
  /// The amounts of the period GLO:ANO and GLO:MES.
  static Budget OfMonth();

  /// Those from that period to GLO:ANO_FINAL and GLO:MES_FINAL.
  static Budget OfRange();

  BudgetMatch FetchBudgetAmount(const SAC& row);

  /// Every amount of the account has matched a row already, so that no other row of it adds to a total; false
  /// for an account not yet asked for.
  bool Spent(const std::string& account) const;

 private:
  using Codes = std::vector<std::string>;

  struct Account {
    Codes CodesOf(const SAC& row) const;

    struct Held {
      Amount amount;
      bool matched = false;
    };

    std::vector<const Dimension*> dimensions;
    std::map<Codes, Held> amounts;
    std::size_t unmatched = 0;
  };

  explicit Budget(Sql periods) : periods_(std::move(periods)) {}

  Account ReadAmounts(const SAC& row) const;

  Sql periods_;
  std::map<std::string, Account> accounts_;
};

}  // namespace talverin::income
