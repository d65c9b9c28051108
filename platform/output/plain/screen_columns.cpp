/*
 * Measures UTF-8 text in fixed-width columns and cuts it to a number of them. Both functions first
 * look for a byte that could start a character of another width; without one, columns equal
 * characters and no decoding is needed. Otherwise they take the characters one by one and look
 * each up in two tables of ranges, one for no columns and one for two.
 */
#include "platform/output/plain/screen_columns.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

using Range = std::pair<char32_t, char32_t>;

// Every character before U+0300 takes one column; their UTF-8 forms start with a byte below this one.
constexpr unsigned char kFirstLeadOfOtherWidths = 0xCC;

// Both ends of a range are included. The ranges must stay in ascending order without overlaps,
// because IsIn searches by halves and tests a single candidate.
constexpr std::array kWide{
    Range{0x1100, 0x115F},   Range{0x231A, 0x231B},   Range{0x2329, 0x232A},   Range{0x23E9, 0x23EC},
    Range{0x23F0, 0x23F0},   Range{0x23F3, 0x23F3},   Range{0x25FD, 0x25FE},   Range{0x2614, 0x2615},
    Range{0x2648, 0x2653},   Range{0x267F, 0x267F},   Range{0x2693, 0x2693},   Range{0x26A1, 0x26A1},
    Range{0x26AA, 0x26AB},   Range{0x26BD, 0x26BE},   Range{0x26C4, 0x26C5},   Range{0x26CE, 0x26CE},
    Range{0x26D4, 0x26D4},   Range{0x26EA, 0x26EA},   Range{0x26F2, 0x26F3},   Range{0x26F5, 0x26F5},
    Range{0x26FA, 0x26FA},   Range{0x26FD, 0x26FD},   Range{0x2705, 0x2705},   Range{0x270A, 0x270B},
    Range{0x2728, 0x2728},   Range{0x274C, 0x274C},   Range{0x274E, 0x274E},   Range{0x2753, 0x2755},
    Range{0x2757, 0x2757},   Range{0x2795, 0x2797},   Range{0x27B0, 0x27B0},   Range{0x27BF, 0x27BF},
    Range{0x2B1B, 0x2B1C},   Range{0x2B50, 0x2B50},   Range{0x2B55, 0x2B55},   Range{0x2E80, 0x303E},
    Range{0x3041, 0x33FF},   Range{0x3400, 0x4DBF},   Range{0x4E00, 0xA4CF},   Range{0xA960, 0xA97F},
    Range{0xAC00, 0xD7A3},   Range{0xF900, 0xFAFF},   Range{0xFE10, 0xFE19},   Range{0xFE30, 0xFE6F},
    Range{0xFF00, 0xFF60},   Range{0xFFE0, 0xFFE6},   Range{0x16FE0, 0x18AFF}, Range{0x1B000, 0x1B2FF},
    Range{0x1F004, 0x1F004}, Range{0x1F0CF, 0x1F0CF}, Range{0x1F18E, 0x1F18E}, Range{0x1F191, 0x1F19A},
    Range{0x1F200, 0x1F251}, Range{0x1F300, 0x1F3FA}, Range{0x1F400, 0x1F64F}, Range{0x1F680, 0x1F6FF},
    Range{0x1F7E0, 0x1F7EB}, Range{0x1F90C, 0x1F9FF}, Range{0x1FA70, 0x1FAFF}, Range{0x20000, 0x3FFFD},
};

// Kept in the same order as kWide. Its first entry is also the bound below which ColumnsOf answers
// without a search, so a lower range must come first.
constexpr std::array kNone{
    Range{0x0300, 0x036F}, Range{0x0483, 0x0489},   Range{0x0591, 0x05BD},   Range{0x0610, 0x061A},
    Range{0x064B, 0x065F}, Range{0x0E31, 0x0E31},   Range{0x0E34, 0x0E3A},   Range{0x0E47, 0x0E4E},
    Range{0x1AB0, 0x1AFF}, Range{0x1DC0, 0x1DFF},   Range{0x200B, 0x200F},   Range{0x202A, 0x202E},
    Range{0x2060, 0x2064}, Range{0x20D0, 0x20FF},   Range{0xFE00, 0xFE0F},   Range{0xFE20, 0xFE2F},
    Range{0xFEFF, 0xFEFF}, Range{0x1F3FB, 0x1F3FF}, Range{0xE0000, 0xE007F}, Range{0xE0100, 0xE01EF},
};

template <std::size_t kSize>
bool IsIn(const std::array<Range, kSize>& ranges, char32_t character) {
  // Finds the first range that starts after the character; only the one before it can hold the
  // character. For 0x2330 that is 0x2329 to 0x232A, which ends too early, so the answer is no. At
  // the beginning there is no earlier range to read.
  const auto after = std::upper_bound(ranges.begin(), ranges.end(), character,
                                      [](char32_t code, const Range& range) { return code < range.first; });
  return after != ranges.begin() && character <= after[-1].second;
}

bool HasOtherWidths(std::string_view text) {
  return std::any_of(text.begin(), text.end(),
                     [](char byte) { return static_cast<unsigned char>(byte) >= kFirstLeadOfOtherWidths; });
}

// Reads the character at the start of `text` and moves past it. Broken UTF-8 counts a byte as one character.
char32_t TakeCharacter(std::string_view& text) {
  const std::size_t size = BytesOfFirst(text, 1);
  const auto lead = static_cast<unsigned char>(text[0]);
  // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  // E4 B8 AD gives 0x4, then 0x138, then 0x4E2D, which is in kWide.
  char32_t code = size == 1 ? lead : lead & (0x7F >> size);
  for (std::size_t at = 1; at < size; ++at) code = code << 6 | (static_cast<unsigned char>(text[at]) & 0x3F);
  text.remove_prefix(size);
  return code;
}

int ColumnsOf(char32_t character) {
  if (character < kNone.front().first) return 1;
  if (IsIn(kNone, character)) return 0;
  return IsIn(kWide, character) ? 2 : 1;
}

}  // namespace

int ScreenColumns(std::string_view text) {
  if (!HasOtherWidths(text)) return Length(text);
  int columns = 0;
  while (!text.empty()) columns += ColumnsOf(TakeCharacter(text));
  return columns;
}

std::string_view FirstColumns(std::string_view text, int columns) {
  if (!HasOtherWidths(text)) return text.substr(0, BytesOfFirst(text, columns));
  std::string_view rest = text;
  // `rest` advances only once a character has fitted, so on a break it still starts at the one
  // that did not. With 3 columns and two wide characters, 3 falls to 1 and then to -1, and only
  // the first is kept. Marks of no width after the last fitting character stay with it.
  for (std::string_view next = rest; !next.empty(); rest = next) {
    columns -= ColumnsOf(TakeCharacter(next));
    if (columns < 0) break;
  }
  return text.substr(0, text.size() - rest.size());
}

}  // namespace talverin
