#pragma once

#include "host/sample_books/bookkeeper.h"

namespace talverin::sample {

/// Insurance policies that are paid in advance and become an expense month by month.
class DeferredItems {
 public:
  DeferredItems(Transaction& books, std::string company, std::string insurer);

  /// Takes out the policy that starts in the bookkeeper's period, if one does, and posts the instalments due.
  void PostMonth(Bookkeeper& bookkeeper);

  /// Writes the items, the instalments still to come, and one item that was never posted.
  void Finish();

 private:
  struct Policy {
    DFR item;
    int instalments_posted = 0;
  };

  Policy& AddPolicy(Date start);
  Voucher VoucherOf(const DFR& item, const char* detail, const char* debited, const char* credited,
                    Amount value) const;
  void InsertInstalment(const DFR& item, int number, Date date, const std::string& voucher);

  Transaction& books_;
  std::string company_, insurer_;
  std::vector<Policy> policies_;
  int months_ = 0;
};

}  // namespace talverin::sample
