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

bool VoucherDocuments::WorthReading(int balance_rows) {
  if (balance_rows == 0) return false;
  return static_cast<long long>(balance_rows) * kHeadersReadForEachRow >=
         Count(Sql("SELECT COUNT(*) FROM MCP"));
}

void VoucherDocuments::ReadPeriod(const std::string& year, const std::string& month) {
  if (has_period_ && year == year_ && month == month_) return;
  year_ = year;
  month_ = month;
  has_period_ = true;
  documents_.clear();
  // By type first, which the period's index gives, each type's then sorted by number: in the order of their
  // numbers alone, the engine would walk every header of the company for each period.
  std::string voucher, document;
  for (Rows headers = Select(Sql("SELECT MCP.MCPCNS,MCP.DOCUMENTO FROM MCP"
                                 " WHERE MCP.COMPANIA = ? AND MCP.ANO = ? AND MCP.MES = ?"
                                 " ORDER BY MCP.COMPROBANTE,MCP.MCPCNS",
                                 glo.CIAUSR, year, month),
                             {voucher, document}, kStopWithError);
       headers.Next();)
    documents_.emplace_back(voucher, document);
  if (!std::ranges::is_sorted(documents_, {}, kNumber)) std::ranges::sort(documents_, {}, kNumber);
}

std::string VoucherDocuments::Of(const std::string& voucher) const {
  const auto found = std::ranges::lower_bound(documents_, voucher, {}, kNumber);
  if (found != documents_.end() && found->first == voucher) return found->second;
  std::string document;
  SelectOne(Sql("SELECT MCP.DOCUMENTO FROM MCP WHERE MCP.COMPANIA = ? AND MCP.MCPCNS = ?", glo.CIAUSR, voucher),
            {document}, kStopWithError);
  return document;
}

}  // namespace talverin::ledgers
