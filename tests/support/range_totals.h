#pragma once

#include <string>
#include <string_view>

#include "tests/support/books.h"

namespace talverin::test {

/// The balance rows that `condition` selects, over a range of periods, reckoned apart from the program in plain
/// SQL: each balance key (account, third party, dimensions, project) opens once, at the first period in which
/// it has a row, and every row adds its debits and credits. As a ledger prints it: "opening|debits|credits|
/// closing", "1,090.50|950.10|30.00|(20.00)".
std::string RangeTotals(const Books& books, std::string_view condition);

}  // namespace talverin::test
