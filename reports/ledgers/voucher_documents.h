#pragma once

#include <string>
#include <utility>
#include <vector>

namespace talverin::ledgers {

/// The documents of the user's company's voucher headers of one period, read in one pass. A ledger that lists
/// about as many lines as there are headers gets each line's document from here instead of joining each line to
/// its header, which was a quarter of what its movement statement cost. The ledgers that use it walk their
/// periods one after the other, so that only the period in hand is held, however many the books have.
class VoucherDocuments {
 public:
  /// Whether the listing of that many balance rows will look up about as many headers as one pass reads.
  static bool WorthReading(int balance_rows);

  /// Those of the period's headers, unless they are in hand already.
  void ReadPeriod(const std::string& year, const std::string& month);

  /// The document of the header, empty if the company has none of that number. A header of another period
  /// than its line's is sought by itself.
  std::string Of(const std::string& voucher) const;

 private:
  std::string year_, month_;
  bool has_period_ = false;
  /// By number. A ledger's lines ask for the headers of a few weeks at a time, which lie together here: on
  /// large books a hash table, whose every search lands on a page of its own, took longer than the database.
  std::vector<std::pair<std::string, std::string>> documents_;
};

}  // namespace talverin::ledgers
