#pragma once

#include <string>
#include <string_view>

#include "platform/data/sql.h"

/// Document numbers: users type them as numbers, and the books keep them as texts of six digits.
namespace talverin {

/// "12" is "000012".
std::string StoredDocument(std::string_view typed);
/// " AND MCH.DOCUMENTO >= ... AND MCH.DOCUMENTO <= ...", for bounds as they were typed.
Sql DocumentRangeCondition(std::string_view first, std::string_view last);

/// The number typed, within what a consecutive can hold.
int ConsecutiveOf(std::string_view typed);
/// Leaves in `cbtn` the row that a list of the year GLO:ANOCNT should open at.
void PrimeConsecutive(const std::string& voucher_type, std::string_view typed);

}  // namespace talverin
