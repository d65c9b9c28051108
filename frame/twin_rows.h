#pragma once

#include <set>
#include <string>

#include "platform/data/tables.h"

namespace talverin {

/// The balances have no key, so two rows may agree in every dimension. The same movements are behind both, and
/// only the first lists them.
class TwinRows {
 public:
  /// Whether a row like this one was asked about before. Between two such rows there must be no other account.
  bool Repeats(const SAC& row);

 private:
  std::string account_period_;
  std::set<std::string> seen_;
};

}  // namespace talverin
