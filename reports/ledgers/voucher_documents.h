#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace talverin::ledgers {

/// The documents of the user's company's voucher headers, read in one pass. A ledger that lists about as many
/// lines as there are headers gets each line's document from here instead of searching the headers line by
/// line, which cost it more than its own movement statement.
class VoucherDocuments {
 public:
  /// When the listing of that many balance rows will look up about as many headers as one pass reads.
  static bool AreWorthReading(int balance_rows);

  VoucherDocuments();

  /// The document of the header, empty if the company has none of that number.
  const std::string& Of(const std::string& voucher) const;

 private:
  std::unordered_map<std::string, std::string> documents_;
};

}  // namespace talverin::ledgers
