/*
 * Rewrites a run's text-file lines value by value, splitting and rejoining them at commas.
 */
#include "tests/ledgers/small_books.h"

#include "platform/runtime/text.h"

namespace talverin::test {

Lines ShortTextFile(const Books& books, const std::string& words) {
  constexpr std::size_t kAmountWidth = 15;
  Lines lines = books.TextFile(words);
  for (std::string& line : lines) {
    Lines values = Split(line, ',');
    for (std::string& value : values) {
      // The width is tested too, so that short numbers such as 1305 or 738945 stay as written.
      if (value.size() == kAmountWidth && Amount::Parse(value)) value = Amount::Parse(value)->ToText();
    }
    line = Join(values, ",");
  }
  return lines;
}

}  // namespace talverin::test
