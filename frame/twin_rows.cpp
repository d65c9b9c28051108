#include "frame/twin_rows.h"

#include <utility>

#include "frame/dimensions.h"

namespace talverin {

bool TwinRows::Repeats(const SAC& row) {
  const std::string account_period = row.ANO + row.MES + row.CUENTA;
  if (std::exchange(account_period_, account_period) != account_period) seen_.clear();
  std::string values;
  for (const Dimension& dimension : Dimensions()) values.append(row.*dimension.balance).push_back('\0');
  return !seen_.insert(std::move(values)).second;
}

}  // namespace talverin
