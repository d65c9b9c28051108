#pragma once

#include <optional>
#include <string_view>

#include "platform/data/sql.h"
#include "platform/data/tables.h"

namespace talverin {

/// One digit. A total over these counts every amount once.
bool IsClassAccount(std::string_view account);

/// "Detalle": an account that takes movements, as opposed to one that sums those below it.
bool IsPostingAccount(const CUE& account);

/// Reads the account of the user's company into `cue`, which is cleared when there is none.
bool ReadAccount(std::string_view account);

/// " AND SAC.CUENTA <= ... AND SAC.CUENTA >= ..." when the user asked for a range of accounts; otherwise
/// nothing.
Sql AccountRangeCondition(const Sql& column = Sql("SAC.CUENTA"));

struct Level {
  /// No longer than the codes of this level.
  bool Contains(std::string_view account) const;

  /// Cutting the code to this level's digits, from its start position, leaves all of it.
  bool KeepsWhole(std::string_view account) const;

  int number = 0;
  int start = 0;
  int digits = 0;
};

inline Level LevelOf(const NVL& row) { return {row.NIVEL, row.INICIO, row.LONGITUD}; }

/// Reads the level GLO:NVL into `nvl`. When there is none, the user is told.
std::optional<Level> ReadChosenLevel();

/// Sets GLO:NVLMAXIMO and its two companions, then leaves the level GLO:NVL in `nvl`.
void FindDeepestLevel();

/// Which of four bands, from 0 for a class to 3 for six digits and more, an account prints in at the level
/// GLO:NVL; none when that level does not print it.
std::optional<int> BandByLevel(std::string_view account);

}  // namespace talverin
