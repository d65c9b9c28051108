#include "reports/ledgers/voucher_documents.h"

#include "platform/data/globals.h"
#include "platform/data/select.h"

namespace talverin::ledgers {
namespace {

// Each balance row lists a line or more, and reading a header in the pass costs about a quarter of searching
// it. The count is of every company's headers, which the database gives at once.
constexpr int kHeadersReadForEachRow = 4;

}  // namespace

bool VoucherDocuments::AreWorthReading(int balance_rows) {
  return balance_rows > 0 && static_cast<long long>(balance_rows) * kHeadersReadForEachRow >=
                                 Count(Sql("SELECT COUNT(*) FROM MCP"));
}

VoucherDocuments::VoucherDocuments() {
  std::string voucher, document;
  for (Rows headers = Select(Sql("SELECT MCP.MCPCNS,MCP.DOCUMENTO FROM MCP WHERE MCP.COMPANIA = ?", glo.CIAUSR),
                             {voucher, document}, kStopWithError);
       headers.Next();)
    documents_.insert_or_assign(voucher, document);
}

const std::string& VoucherDocuments::Of(const std::string& voucher) const {
  static const std::string kNone;
  const auto found = documents_.find(voucher);
  return found == documents_.end() ? kNone : found->second;
}

}  // namespace talverin::ledgers
