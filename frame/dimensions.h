#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/data/sql.h"
#include "platform/data/tables.h"

namespace talverin {

/// Something that balances, movements and budgets are broken down by.
struct Dimension {
  bool IsThirdParty() const { return balance == &SAC::IDTERCERO; }

  const char* label;
  const char* plural;
  const char* caption;        ///< In a break heading; null for a dimension that heads no group.
  const char* column;         ///< In SAC, MCH and PGMD.
  const char* picker_column;  ///< The same column as the classification pickers name it.
  std::string SAC::*balance;
  std::string MCH::*movement;
};

/// The nine that reference tables describe, the third party and the project.
std::span<const Dimension> Dimensions();

inline constexpr std::size_t kDimensionCount = 11;

/// By label or plural, in any letter case; null when there is none.
const Dimension* FindDimension(std::string_view label);

/// By either column name, whatever table comes before it: "SAC.CENTROCOSTO", "MCH:ccosto".
const Dimension* FindDimensionOfColumn(std::string_view qualified_column);

/// What tells a balance row from the others of its period: the company, the account and every dimension.
std::string BalanceKeyOf(const SAC& row);

/// The same as the pieces of the row that make it up, where they lie.
std::array<std::string_view, 2 + kDimensionCount> BalanceKeyPieces(const SAC& row);

/// The same as columns of SAC, to group or order by.
Sql BalanceKeyColumns();

/// Those of the balance key that follow the company and the account.
Sql DimensionColumns();

/// "(SAC.UBICACION || char(0) || SAC.IDTERCERO || ...)": the dimensions of a balance row joined as one text, as
/// SACRANGO holds it, each but the last followed by a zero letter so that no two keys join alike.
Sql JoinedDimensions();

}  // namespace talverin
