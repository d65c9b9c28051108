/*
 * Supplies the page frame line that MovementListing passes on, and one ready-made set of amount
 * columns.
 */
#pragma once

#include "frame/skeletons/amount_columns.h"

namespace talverin::third_party {

inline constexpr const char* kFrameLine =
    "#REPORT,AT(260,1521,7844,9115),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,375)";

inline constexpr int kAmountWidth = 960;
inline constexpr AmountColumns kAmounts(kAmountWidth);

}  // namespace talverin::third_party
