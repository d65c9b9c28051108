#pragma once

#include <string>
#include <vector>

#include "platform/data/database.h"

namespace talverin::sample {

/// Their codes, which are their tax numbers.
struct ThirdParties {
  std::vector<std::string> customers, suppliers, employees;
  std::string bank, insurer;
};

/// Also the cities, departments and classes that they refer to.
ThirdParties InsertThirdParties(Transaction& books, int customer_count);

/// The check digit of a Colombian tax number.
std::string CheckDigit(const std::string& tax_number);

}  // namespace talverin::sample
