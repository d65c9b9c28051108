/*
 * Recognises a repeated balance row by its key among those seen since the year, month or account
 * last changed.
 */
#include "frame/twin_rows.h"

#include <utility>

#include "frame/dimensions.h"

namespace talverin {

bool TwinRows::Repeats(const SAC& row) {
  const std::string account_period = row.ANO + row.MES + row.CUENTA;
  if (std::exchange(account_period_, account_period) != account_period) seen_.clear();
  return !seen_.insert(BalanceKeyOf(row)).second;
}

}  // namespace talverin
