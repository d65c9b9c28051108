/*
 * Judges accounts by the number of digits in their code, and reads accounts and levels for the
 * reports. The chosen level comes from GLO:NVL, and the rows read stay in the global records `cue`
 * and `nvl` for the caller.
 */
#include "frame/accounts.h"

#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "platform/data/select.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// Clipped first, so that padding does not count as digits.
int DigitsOf(std::string_view account) { return Length(Clip(account)); }

}  // namespace

bool IsClassAccount(std::string_view account) { return DigitsOf(account) == 1; }

bool IsPostingAccount(const CUE& account) { return SameText(account.TIPO, "Detalle"); }

bool ReadAccount(std::string_view account) { return Read(cue, {glo.CIAUSR, account}); }

Sql AccountRangeCondition(const Sql& column) {
  // The range applies when TODAS_CUE is set, with CUENTA as its lower end and CUENTA1 as its
  // upper.
  if (!glo.TODAS_CUE) return {};
  return Sql(" AND ? <= ? AND ? >= ?", column, Clip(glo.CUENTA1), column, Clip(glo.CUENTA));
}

bool Level::Contains(std::string_view account) const { return DigitsOf(account) <= digits; }

bool Level::KeepsWhole(std::string_view account) const {
  // With four digits from the first character, "1105" stays whole, but "110505" is cut to "1105"
  // and fails.
  return DigitsOf(account) <= DigitsOf(Substring(account, start, digits));
}

std::optional<Level> ReadChosenLevel() {
  if (Read(nvl, {std::to_string(glo.NVL)})) return LevelOf(nvl);
  ShowFailure("Nivel de Cuenta no Definido", "Error en Nivel de Cuenta", MessageBox::Icon::Exclamation);
  return std::nullopt;
}

void FindDeepestLevel() {
  // In descending order, the first row is the deepest level.
  SelectOne(Sql("SELECT NVL.NIVEL,NVL.INICIO,NVL.LONGITUD FROM NVL ORDER BY NVL.NIVEL DESC"),
            {glo.NVLMAXIMO, glo.NVLMAXINICIO, glo.NVLMAXLONGITUD});
  Read(nvl, {std::to_string(glo.NVL)});
}

std::optional<int> BandByLevel(std::string_view account) {
  constexpr int kDigitsOfBand[] = {1, 2, 4, 6};
  constexpr int kLastBand = 3, kLevelOfAnyLength = 5;
  if (glo.NVL > kLevelOfAnyLength) return std::nullopt;
  // At level 3, four digits give band 2 and six give none. At level 5, a length not in the table,
  // such as eight, falls to band 3.
  for (int band = 0; band <= kLastBand && band < glo.NVL; ++band) {
    if (DigitsOf(account) == kDigitsOfBand[band]) return band;
  }
  return glo.NVL == kLevelOfAnyLength ? std::optional(kLastBand) : std::nullopt;
}

}  // namespace talverin
