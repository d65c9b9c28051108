#include "frame/voucher_headers.h"

#include <algorithm>

#include "platform/data/select.h"

namespace talverin {
namespace {

// Each balance row lists a line or more, and reading a header in the pass costs about a quarter of searching
// it. The count is of every company's headers, which the database gives at once.
constexpr int kHeadersReadForEachRow = 4;

}  // namespace

bool VoucherHeaders::WorthReading(int balance_rows) {
  if (balance_rows == 0) return false;
  return static_cast<long long>(balance_rows) * kHeadersReadForEachRow >=
         Count(Sql("SELECT COUNT(*) FROM MCP"));
}

void VoucherHeaders::ReadPeriod(const std::string& company, const std::string& year, const std::string& month) {
  if (has_period_ && company == company_ && year == year_ && month == month_) return;
  company_ = company;
  year_ = year;
  month_ = month;
  has_period_ = true;
  headers_.clear();
  // By type first, which the period's index gives, each type's then sorted by number: in the order of their
  // numbers alone, the engine would walk every header of the company for each period.
  Header header;
  for (Rows rows =
           Select(Sql("SELECT MCP.MCPCNS,MCP.DOCUMENTO,MCP.REFERENCIA1 FROM MCP"
                      " WHERE MCP.COMPANIA = ? AND MCP.ANO = ? AND MCP.MES = ?"
                      " ORDER BY MCP.COMPROBANTE,MCP.MCPCNS",
                      company, year, month),
                  {header.MCPCNS, header.printed.DOCUMENTO, header.printed.REFERENCIA1}, kStopWithError);
       rows.Next();)
    headers_.push_back(header);
  if (!std::ranges::is_sorted(headers_, {}, &Header::MCPCNS)) std::ranges::sort(headers_, {}, &Header::MCPCNS);
}

const VoucherHeaders::Printed& VoucherHeaders::Of(const std::string& voucher) const {
  const auto found = std::ranges::lower_bound(headers_, voucher, {}, &Header::MCPCNS);
  if (found != headers_.end() && found->MCPCNS == voucher) return found->printed;
  SelectOne(Sql("SELECT MCP.DOCUMENTO,MCP.REFERENCIA1 FROM MCP WHERE MCP.COMPANIA = ? AND MCP.MCPCNS = ?",
                company_, voucher),
            {sought_.DOCUMENTO, sought_.REFERENCIA1}, kStopWithError);
  return sought_;
}

}  // namespace talverin
