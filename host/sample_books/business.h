#pragma once

#include <map>

#include "host/sample_books/bookkeeper.h"
#include "host/sample_books/dice.h"
#include "host/sample_books/third_parties.h"

namespace talverin::sample {

/// The daily life of a dealer in building materials, one voucher at a time.
class Business {
 public:
  struct Character {
    unsigned seed;
    int cost_percent;  ///< Of the price of what it sells.
    bool donates;
  };

  Business(const ThirdParties& parties, Character character)
      : parties_(parties), character_(character), dice_(character.seed) {}

  /// Enough money and stock for a company that will post so many lines.
  std::vector<Voucher> Opening(int lines) const;

  /// Every kind comes round in turn, so that even a small month has them all.
  Voucher Next();

 private:
  Deal DealWith(const std::vector<std::string>& parties);
  Voucher Sale();
  Voucher Service();
  Voucher Return();
  Voucher Collection();
  Voucher Purchase();
  Voucher Payment();
  Voucher Payroll();
  Voucher Expense();
  Voucher Adjustment();

  Amount Owe(const Deal& deal, Amount amount);
  Amount Settle(const Deal& deal);

  const ThirdParties& parties_;
  Character character_;
  Dice dice_;
  unsigned turn_ = 0, expense_turn_ = 0, adjustment_turn_ = 0;
  Deal last_sale_, last_purchase_;
  std::map<std::pair<std::string, std::string>, Amount> debts_;  ///< By third party and project.
};

}  // namespace talverin::sample
