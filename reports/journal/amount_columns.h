#pragma once

#include "frame/skeletons/amount_columns.h"

/// The debits and credits that end the lines of the journals and the listings.
namespace talverin::journal {

inline constexpr SideColumns kSides(1040);
inline constexpr Span kBeforeAmounts = Span().UpTo(kSides.debits);
inline constexpr AmountCaptions kUnaccented{.debits = "Debitos", .credits = "Creditos"};

}  // namespace talverin::journal
