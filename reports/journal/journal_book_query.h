#pragma once

#include "platform/data/globals.h"
#include "platform/data/tables.h"

/// What the journal book's window and its report both put in their statements.
namespace talverin {

inline Sql BalancesOfPeriod() {
  return Sql("FROM SAC WHERE SAC.COMPANIA = ? AND SAC.ANO = ? AND SAC.MES = ?", glo.CIAUSR, glo.ANO, glo.MES);
}

/// For the level in `nvl`.
inline Sql LevelCondition() { return Sql(" AND LEN(SAC.CUENTA) <= ?", nvl.LONGITUD); }

}  // namespace talverin
