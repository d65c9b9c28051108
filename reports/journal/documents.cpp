#include "reports/journal/documents.h"

#include <algorithm>
#include <climits>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/runtime/text.h"

namespace talverin::journal {
namespace {

// As texts "1000000" comes before "999999", so the number of digits decides first.
Sql CompareAsNumbers(const Sql& column, const Sql& sign, const std::string& bound) {
  const int digits = Length(bound);
  return Sql("(LEN(?) ? ? OR (LEN(?) = ? AND ? ?= ?))", column, sign, digits, column, digits, column, sign,
             bound);
}

}  // namespace

DocumentRange::DocumentRange(std::string_view first, std::string_view last)
    : first_(Picture("n06").Format(std::to_string(ToNumber(first)))),
      last_(Picture("n06").Format(std::to_string(ToNumber(last)))) {}

Sql DocumentRange::OfLines() const { return AsNumbers(Sql("MCH.DOCUMENTO")); }

Sql DocumentRange::OfHeaders() const { return AsNumbers(Sql("MCP.DOCUMENTO")); }

Sql DocumentRange::AsNumbers(const Sql& column) const {
  return Sql(" AND ? AND ?", CompareAsNumbers(column, Sql(">"), first_),
             CompareAsNumbers(column, Sql("<"), last_));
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

}  // namespace talverin::journal
