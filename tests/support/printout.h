#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/amount.h"
#include "tests/support/program.h"

namespace talverin::test {

/// What the printer "Texto" wrote. A line is its cells joined by "|": "1105|Caja|0.00|1,500.00".
struct Printout {
  explicit Printout(std::string_view text);

  /// The lines of all pages, without the sheet stamps and without each page's header, which is taken to end at
  /// the first line that holds the given text.
  Lines Body(std::string_view end_of_header) const;

  /// The lines that start with the text.
  Lines Starting(std::string_view start) const;

  std::vector<Lines> pages;
};

/// "1,234.50", "-1,234.50" or "(1,234.50)".
Amount PrintedAmount(std::string_view cell);

}  // namespace talverin::test
