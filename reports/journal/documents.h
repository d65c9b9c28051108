#pragma once

#include <string>
#include <string_view>

#include "platform/data/sql.h"

/// Document numbers: users type them as numbers, and the books keep them as texts of digits, mostly six but not
/// always.
namespace talverin::journal {

/// Two bounds as they were typed: "12" stands for "000012", and for "012" and "12" too.
class DocumentRange {
 public:
  DocumentRange(std::string_view first, std::string_view last);

  /// " AND " and the condition on MCH.DOCUMENTO, or on MCP.DOCUMENTO: its value lies between the bounds. A
  /// document that is not a number lies in no range.
  Sql OfLines() const;
  Sql OfHeaders() const;

 private:
  Sql AsNumbers(const Sql& column) const;

  std::string first_, last_;
};

/// The number typed, within what a consecutive can hold.
int ConsecutiveOf(std::string_view typed);
/// Leaves in `cbtn` the row that a list of the year GLO:ANOCNT should open at.
void PrimeConsecutive(const std::string& voucher_type, std::string_view typed);

}  // namespace talverin::journal
