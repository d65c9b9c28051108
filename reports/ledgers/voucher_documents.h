#pragma once

#include <string>
#include <utility>
#include <vector>

namespace talverin::ledgers {

/// The documents of the user's company's voucher headers, read in one pass. A ledger that lists about as many
/// lines as there are headers gets each line's document from here instead of joining each line to its header,
/// which was a quarter of what its movement statement cost.
class VoucherDocuments {
 public:
  /// When the listing of that many balance rows will look up about as many headers as one pass reads, the
  /// headers of every company there are; otherwise none.
  static int HeadersWorthReading(int balance_rows);

  explicit VoucherDocuments(int headers);

  /// The document of the header, empty if the company has none of that number.
  const std::string& Of(const std::string& voucher) const;

 private:
  /// By number. A ledger's lines ask for the headers of a few weeks at a time, which lie together here: on
  /// large books a hash table, whose every search lands on a page of its own, took longer than the database.
  std::vector<std::pair<std::string, std::string>> documents_;
};

}  // namespace talverin::ledgers
