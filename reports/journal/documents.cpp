#include "reports/journal/documents.h"

#include <algorithm>
#include <climits>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/runtime/text.h"

namespace talverin {

std::string StoredDocument(std::string_view typed) {
  return Picture("n06").Format(std::to_string(ToNumber(typed)));
}

Sql DocumentRangeCondition(std::string_view first, std::string_view last) {
  return Sql(" AND MCH.DOCUMENTO >= ? AND MCH.DOCUMENTO <= ?", StoredDocument(first), StoredDocument(last));
}

int ConsecutiveOf(std::string_view typed) {
  return static_cast<int>(std::clamp<long long>(ToNumber(typed), 0, INT_MAX));
}

void PrimeConsecutive(const std::string& voucher_type, std::string_view typed) {
  cbtn = {.COMPANIA = glo.CIAUSR,
          .COMPROBANTE = voucher_type,
          .ANO = glo.ANOCNT,
          .CONSECUTIVO = ConsecutiveOf(typed)};
}

}  // namespace talverin
