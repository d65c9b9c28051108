/*
 * Compares document numbers by value although the columns hold text. The typed bounds lose their
 * leading zeros once, in the constructor, and the column loses them inside the SQL, so that length
 * and then text order decide. PrimeConsecutive works apart from the ranges and only prepares a
 * record for a list.
 */
#include "reports/journal/documents.h"

#include <algorithm>
#include <climits>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/runtime/text.h"

namespace talverin::journal {
namespace {

// Digits without leading zeros compare as their values do once the shorter comes first: "021" is "21", which
// lies between "1" and "999999", and "1000000" does not.
Sql Significant(const Sql& column) { return Sql("LTRIM(?, '0')", column); }

// For sign ">" and bound "12", "9" fails by its length, "100" passes by its length, and "21"
// passes on the text comparison.
Sql CompareAsNumbers(const Sql& digits, const Sql& sign, const std::string& bound) {
  const int length = Length(bound);
  return Sql("(LEN(?) ? ? OR (LEN(?) = ? AND ? ?= ?))", digits, sign, length, digits, length, digits, sign,
             bound);
}

// The number typed, as its digits without leading zeros; zero has none.
std::string SignificantDigits(std::string_view typed) {
  // Pure digits stay text, so a number too long for an integer keeps its value.
  std::string digits = Trim(typed);
  const bool all_digits = !digits.empty() && digits.find_first_not_of("0123456789") == digits.npos;
  if (!all_digits) digits = std::to_string(std::max(ToNumber(typed), 0LL));
  // For "000" nothing is found and everything is erased, leaving the empty text that stands for
  // zero.
  return digits.erase(0, digits.find_first_not_of('0'));
}

}  // namespace

DocumentRange::DocumentRange(std::string_view first, std::string_view last)
    : first_(SignificantDigits(first)), last_(SignificantDigits(last)) {}

Sql DocumentRange::OfLines() const { return AsNumbers(Sql("MCH.DOCUMENTO")); }

Sql DocumentRange::OfHeaders() const { return AsNumbers(Sql("MCP.DOCUMENTO")); }

Sql DocumentRange::AsNumbers(const Sql& column) const {
  const Sql digits = Significant(column);
  return Sql(" AND ? <> '' AND LTRIM(?, '0123456789') = '' AND ? AND ?", column, column,
             CompareAsNumbers(digits, Sql(">"), first_), CompareAsNumbers(digits, Sql("<"), last_));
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
