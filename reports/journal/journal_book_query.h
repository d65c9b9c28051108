#pragma once

#include "frame/period_rows.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"

/// What the journal book's window and its report both put in their statements.
namespace talverin::journal {

/// For the level in `nvl`.
inline Sql LevelCondition() { return Sql(" AND LEN(SAC.CUENTA) <= ?", nvl.LONGITUD); }

}  // namespace talverin::journal
