#pragma once

#include <string>

#include "platform/data/globals.h"

namespace talverin::income {

/// "FROM SAC WHERE ...": the account's balance rows in the period GLO:ANO and GLO:MES.
inline Sql AccountRowsOfMonth(const std::string& account) {
  return Sql("FROM SAC WHERE SAC.COMPANIA = ? AND SAC.CUENTA = ? AND SAC.ANO = ? AND SAC.MES = ?", glo.CIAUSR,
             account, glo.ANO, glo.MES);
}

}  // namespace talverin::income
