/*
 * Measures, cuts, compares and escapes UTF-8 text on its bytes, without a locale. Lengths and cuts
 * count the bytes that start a character, so malformed text gets an answer too, while the escaping
 * helpers check that the bytes of each character belong together. Quotable and Readable both go
 * through Escaped and then shorten in their own way: one the whole text, the other each long word.
 */
#include "platform/runtime/text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

namespace talverin {
namespace {

constexpr char kLatinLeadByte = '\xC3';
constexpr std::string_view kSpanishLowerTrailBytes = "\xA1\xA9\xAD\xB3\xBA\xBC\xB1";  // á é í ó ú ü ñ
constexpr char kCaseDistance = 'a' - 'A';

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// For an empty or all-blank text find_last_not_of gives npos, and npos + 1 wraps to 0, which
// leaves an empty view.
std::string_view Clipped(std::string_view text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

char UpperByte(std::string_view text, std::size_t at) {
  const char byte = text[at];
  const bool is_lower = (byte >= 'a' && byte <= 'z') || (at > 0 && text[at - 1] == kLatinLeadByte &&
                                                         kSpanishLowerTrailBytes.find(byte) != text.npos);
  // The second byte of these accented letters lies as far from its capital as an ASCII letter
  // does: ñ is C3 B1 and Ñ is C3 91. One subtraction serves both, and the text keeps its size in
  // bytes.
  return is_lower ? static_cast<char>(byte - kCaseDistance) : byte;
}

std::size_t BytesLedBy(unsigned char byte) {
  if (byte < 0x80) return 1;
  if (byte < 0xC2) return 0;  // a trailing byte, or the lead of a character written too long
  if (byte < 0xE0) return 2;
  if (byte < 0xF0) return 3;
  // Leads from 0xF5 up would go past U+10FFFF, the last code point.
  return byte < 0xF5 ? 4 : 0;
}

// The bytes of the character that starts the text, or 0 where they make no character.
std::size_t CharacterBytes(std::string_view text) {
  // The text must not be empty; the loops in Escaped and Quotable see to that.
  const std::size_t bytes = BytesLedBy(static_cast<unsigned char>(text[0]));
  if (bytes == 0 || bytes > text.size()) return 0;
  for (std::size_t at = 1; at < bytes; ++at) {
    if (StartsCharacter(text[at])) return 0;
  }
  return bytes;
}

// C0 and C1 controls and DEL, which a terminal would obey.
bool IsControl(std::string_view character) {
  const auto byte = static_cast<unsigned char>(character[0]);
  // C1 controls are written C2 80 to C2 9F. Reading the second byte relies on CharacterBytes
  // having accepted the character first, as the order of the test in Escaped ensures.
  return byte < ' ' || byte == 0x7F || (byte == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0);
}

void AppendEscaped(std::string& shown, std::string_view bytes) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  for (const char byte : bytes) {
    switch (byte) {
      case '\n': shown += "\\n"; break;
      case '\r': shown += "\\r"; break;
      case '\t': shown += "\\t"; break;
      default: {
        const auto value = static_cast<unsigned char>(byte);
        shown += {'\\', 'x', kDigits[value >> 4], kDigits[value & 0xF]};
      }
    }
  }
}

// Control characters, and bytes that make no character, written as escapes that show on any screen.
std::string Escaped(std::string_view text, bool keeps_line_breaks) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    const std::size_t bytes = CharacterBytes(text);
    // A byte that makes no character is taken alone, so the loop still advances and can resume at
    // the next good character.
    const std::string_view character = text.substr(0, std::max<std::size_t>(bytes, 1));
    // A carriage return counts as a line break just before a line feed; alone it is escaped, since
    // it would let later text overwrite the line.
    const bool is_line_break = character == "\n" || (character == "\r" && text.starts_with("\r\n"));
    if (bytes == 0 || (IsControl(character) && !(keeps_line_breaks && is_line_break))) {
      AppendEscaped(shown, character);
    } else {
      shown += character;
    }
    text.remove_prefix(character.size());
  }
  return shown;
}

}  // namespace

std::string Clip(std::string_view text) { return std::string(Clipped(text)); }

std::string Trim(std::string_view text) {
  // A blank text gives npos, which is capped at the size because substr throws beyond it.
  return Clip(text.substr(std::min(text.find_first_not_of(' '), text.size())));
}

bool IsBlank(std::string_view text) { return Clipped(text).empty(); }

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (std::size_t at = 0; at < text.size(); ++at) upper[at] = UpperByte(text, at);
  return upper;
}

bool SameText(std::string_view one, std::string_view other) {
  one = Clipped(one);
  other = Clipped(other);
  // Changing case keeps the number of bytes, so texts of different sizes cannot match.
  if (one.size() != other.size()) return false;
  for (std::size_t at = 0; at < one.size(); ++at) {
    if (UpperByte(one, at) != UpperByte(other, at)) return false;
  }
  return true;
}

// Pages ask this of every value they print, so it counts the trailing bytes of eight bytes at a time.
int Length(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080'8080'8080'8080ULL;
  std::size_t trailing = 0;
  std::size_t at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t bytes;
    std::memcpy(&bytes, text.data() + at, sizeof bytes);
    // The shift brings each byte's second bit to the top; the bit that crosses into a neighbour
    // lands at its bottom, where the mask drops it. In ñ, C3 has both top bits set and B1 just the
    // first, so one trailing byte is counted.
    const std::uint64_t trails = bytes & ~(bytes << 1) & kHighBits;  // 10xxxxxx: the top bit without the next
    if (trails != 0) trailing += std::popcount(trails);
  }
  for (; at < text.size(); ++at) trailing += !StartsCharacter(text[at]);
  return static_cast<int>(text.size() - trailing);
}

std::size_t BytesOfFirst(std::string_view text, int count) {
  if (count <= 0) return 0;
  if (text.size() <= static_cast<std::size_t>(count)) return text.size();
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Stops where the character after the last wanted one starts, so none is split. For "año" and
    // a count of 2, bytes 0 and 1 bring the count to 0, byte 2 is a trailing byte, and byte 3 is
    // returned.
    if (StartsCharacter(text[at]) && count-- == 0) return at;
  }
  return text.size();
}

std::string Left(std::string_view text, int count) {
  return std::string(text.substr(0, BytesOfFirst(text, count)));
}

std::string Substring(std::string_view text, int start, int count) {
  // A start past the end leaves an empty text rather than failing.
  return start < 1 ? "" : Left(text.substr(BytesOfFirst(text, start - 1)), count);
}

std::string Replace(std::string_view text, std::string_view sought, std::string_view replacement) {
  std::string result;
  // An empty sought text would be found at 0 forever, so it changes nothing. The search goes on
  // after each match, so a replacement is not searched again.
  for (std::size_t at; !sought.empty() && (at = text.find(sought)) != text.npos;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + sought.size());
  }
  return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept except after a final separator: "a||b|" gives "a", "" and "b". An empty
  // text gives no pieces.
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(separator), text.size());
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, since a later piece may equal the first.
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

void BlankControls(std::string& text) {
  for (char& byte : text) {
    // Where char is signed, the bytes of accented letters are negative and would be blanked
    // without the cast.
    if (static_cast<unsigned char>(byte) < ' ') byte = ' ';
  }
}

// An escape is never cut in two.
std::string Quotable(std::string_view text) {
  constexpr int kReadable = 60;
  const std::string whole = Escaped(text, /*keeps_line_breaks=*/false);
  if (Length(whole) <= kReadable) return whole;
  std::string quoted;
  for (int shown = 0; !text.empty();) {
    const std::size_t bytes = std::max<std::size_t>(CharacterBytes(text), 1);
    const std::string character = Escaped(text.substr(0, bytes), /*keeps_line_breaks=*/false);
    shown += Length(character);
    // Stopping at 60 keeps at most 59 characters, which leaves room for the ellipsis.
    if (shown >= kReadable) break;
    quoted += character;
    text.remove_prefix(bytes);
  }
  return quoted + "…";
}

std::string Readable(std::string_view message) {
  constexpr int kLongestWord = 100;
  const std::string shown = Escaped(message, /*keeps_line_breaks=*/true);
  std::string readable;
  for (std::size_t at = 0; at < shown.size();) {
    const std::size_t end = std::min(shown.find_first_of(" \n", at), shown.size());
    const std::string_view word = std::string_view(shown).substr(at, end - at);
    // A word of 100 characters stays whole; one of 101 becomes its first 99 and an ellipsis.
    readable += Length(word) > kLongestWord ? Left(word, kLongestWord - 1) + "…" : std::string(word);
    if (end < shown.size()) readable += shown[end];
    at = end + 1;
  }
  return readable;
}

long long ToNumber(std::string_view text) {
  const std::string digits = Trim(text);
  const char* const end = digits.data() + digits.size();
  long long number = 0;
  // "12a" stops before the end and gives 0. A number too big for the type does reach the end, but
  // from_chars then leaves the 0 in place.
  return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

}  // namespace talverin
