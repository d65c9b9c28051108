/*
 * Turns printed text into pages of lines whose cells are joined by bars, once, in the constructor;
 * the queries then only read those stored pages.
 */
#include "tests/support/printout.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace talverin::test {
namespace {

std::string JoinCells(std::string line) {
  line = Trim(line);
  // Two or more spaces part cells and a single one stays inside its cell: "1105  Caja general
  // 0.00" becomes "1105|Caja general|0.00".
  for (std::size_t gap; (gap = line.find("  ")) != line.npos;) {
    line.replace(gap, line.find_first_not_of(' ', gap) - gap, "|");
  }
  return line;
}

}  // namespace

Printout::Printout(std::string_view text) {
  for (const std::string& page : Split(text, '\f')) {
    Lines& lines = pages.emplace_back();
    for (const std::string& line : Split(page, '\n')) lines.push_back(JoinCells(line));
  }
}

Lines Printout::Body(std::string_view end_of_header) const {
  Lines body;
  for (const Lines& page : pages) {
    const auto last_of_header = std::find_if(page.begin(), page.end(), [&](const std::string& line) {
      return line.find(end_of_header) != line.npos;
    });
    // The reason takes the place of the lines, so a comparison with the expected body shows it.
    if (last_of_header == page.end()) return {"no header line holds " + std::string(end_of_header)};
    body.insert(body.end(), last_of_header + 1, page.end() - 1);
  }
  return body;
}

Lines Printout::Starting(std::string_view start) const {
  Lines found;
  for (const Lines& page : pages) {
    std::copy_if(page.begin(), page.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.starts_with(start); });
  }
  return found;
}

Amount PrintedAmount(std::string_view cell) {
  // The opening parenthesis becomes the sign: "(1,234.50)" is parsed as "-1234.50".
  return Amount::Parse(Replace(Replace(Replace(cell, ",", ""), "(", "-"), ")", "")).value();
}

}  // namespace talverin::test
