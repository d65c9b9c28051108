#include "reports/ledgers/voucher_documents.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/data/select.h"

namespace talverin::ledgers {
namespace {

// Each balance row lists a line or more, and reading a header in the pass costs about a quarter of searching
// it. The count is of every company's headers, which the database gives at once.
constexpr int kHeadersReadForEachRow = 4;

constexpr auto kNumber = &std::pair<std::string, std::string>::first;

}  // namespace

int VoucherDocuments::HeadersWorthReading(int balance_rows) {
  if (balance_rows == 0) return 0;
  const int headers = Count(Sql("SELECT COUNT(*) FROM MCP"));
  return static_cast<long long>(balance_rows) * kHeadersReadForEachRow >= headers ? headers : 0;
}

VoucherDocuments::VoucherDocuments(int headers) {
  documents_.reserve(headers);
  std::string voucher, document;
  for (Rows headers =
           Select(Sql("SELECT MCP.MCPCNS,MCP.DOCUMENTO FROM MCP WHERE MCP.COMPANIA = ? ORDER BY MCP.MCPCNS",
                      glo.CIAUSR),
                  {voucher, document}, kStopWithError);
       headers.Next();)
    documents_.emplace_back(voucher, document);
  // They come by number, but in the order of the engine's collation, which need not be that of their bytes.
  if (!std::ranges::is_sorted(documents_, {}, kNumber)) std::ranges::sort(documents_, {}, kNumber);
}

const std::string& VoucherDocuments::Of(const std::string& voucher) const {
  static const std::string kNone;
  const auto found = std::ranges::lower_bound(documents_, voucher, {}, kNumber);
  return found == documents_.end() || found->first != voucher ? kNone : found->second;
}

}  // namespace talverin::ledgers
