#pragma once

#include "platform/data/sql.h"

namespace talverin::journal {

/// " AND (... OR ...)": a line need only lie in one of the chosen ranges. Nothing when the report is not
/// classified, or no range is chosen.
Sql AnyChosenRangeCondition();

/// Whether that condition lets no line through: every chosen range is empty.
bool EveryChosenRangeIsEmpty();

}  // namespace talverin::journal
