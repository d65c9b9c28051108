#pragma once

#include <string>

#include "platform/runtime/window_manager.h"

/// Month 13: the period in which some books close their year apart, and a period only of books that have one.
namespace talverin {

/// Why GLO:MES or GLO:MES_INICIAL, which name a report's only period or the first of its range, cannot be 13:
/// the user's company has no period 13 in that year, and the report would print empty. Empty for any other
/// month or field, and where the period is there. As the end of a range, 13 takes in the whole year with or
/// without it.
std::string MissingClosingMonth(Field month);

/// At a window, refuses the first visible entry of such a month, and moves the focus to it. Whether it did.
bool RefuseMissingClosingMonth(WindowManager& window);

}  // namespace talverin
