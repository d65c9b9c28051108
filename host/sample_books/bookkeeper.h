#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/sample_books/references.h"
#include "platform/data/tables.h"

namespace talverin::sample {

/// The parties to a voucher. Each line keeps those that its account carries.
struct Deal {
  std::string third_party;
  const Unit* unit = &kUnits.front();
  const Product* product = &kProducts.front();
  std::string project;
};

struct Voucher {
  struct Line {
    const char* account;
    Amount value;  ///< Debit-positive.
  };

  const char* type;
  std::string detail;
  Deal deal;
  std::vector<Line> lines;  ///< They add up to zero.
  std::string reference;
  std::string deferred_item;
};

/// A balance row but for its period.
struct BalanceKey {
  auto operator<=>(const BalanceKey&) const = default;

  std::string account, third_party;
  const Unit* unit;
  bool has_organisation;
  const Product* product;  ///< Null where the account carries none.
  std::string project;
};

struct Sums {
  Amount opening, debits, credits;
};

using Balances = std::map<BalanceKey, Sums>;

/// Posts one company's vouchers, and derives its balances from them.
class Bookkeeper {
 public:
  /// Inserts the voucher types.
  Bookkeeper(Transaction& books, std::string company);

  void OpenPeriod(int year, int month);

  /// Answers the voucher's identifier.
  std::string Post(const Voucher& voucher, int day);

  /// Writes the period's balances, and carries them forward.
  void ClosePeriod();

  const CPC& period() const { return period_; }
  const Balances& balances() const { return balances_; }
  int lines_posted() const { return lines_posted_; }

 private:
  MCP IssueDocument(const Voucher& voucher, Date date);
  void PostLine(const Voucher& voucher, const MCP& header, const Voucher::Line& line);

  Transaction& books_;
  std::string company_;
  CPC period_;
  std::map<std::string, int> last_numbers_;
  Balances balances_;
  int lines_posted_ = 0;
};

}  // namespace talverin::sample
