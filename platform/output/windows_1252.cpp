#include "platform/output/windows_1252.h"

#include <QList>
#include <algorithm>
#include <array>

#include "platform/output/toolkit.h"

namespace talverin {
namespace {

// Where Windows-1252 parts from Latin-1: the characters of bytes 0x80 to 0x9F, with 0 for the five unused.
constexpr std::array<char32_t, 32> kFrom0x80 = {
    U'€', 0,    U'‚', U'ƒ', U'„', U'…', U'†', U'‡', U'ˆ', U'‰', U'Š', U'‹', U'Œ', 0, U'Ž', 0,
    0,    U'‘', U'’', U'“', U'”', U'•', U'–', U'—', U'˜', U'™', U'š', U'›', U'œ', 0, U'ž', U'Ÿ'};

char ByteOf(char32_t character) {
  constexpr char32_t kFirstShown = 0x20, kDelete = 0x7F, kFirstLatin1 = 0xA0, kLastLatin1 = 0xFF;
  if ((character >= kFirstShown && character < kDelete) ||
      (character >= kFirstLatin1 && character <= kLastLatin1))
    return static_cast<char>(character);
  const auto* special = std::ranges::find(kFrom0x80, character);
  if (character != 0 && special != kFrom0x80.end())
    return static_cast<char>(0x80 + (special - kFrom0x80.begin()));
  return '?';
}

}  // namespace

std::string ToWindows1252(std::string_view utf8) {
  // A letter and its accent typed as two characters are one character of the set.
  const QList<uint> characters = FromUtf8(utf8).normalized(QString::NormalizationForm_C).toUcs4();
  std::string bytes;
  bytes.reserve(characters.size());
  for (const uint character : characters) bytes += ByteOf(character);
  return bytes;
}

}  // namespace talverin
