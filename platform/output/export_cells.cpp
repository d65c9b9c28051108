/*
 * Turns stored values into the text, and columns into the widths and pictures, that exports need.
 * CleanText is the base: PlainText relies on it for stored text, and ShownText chooses between
 * PlainText and the column's picture.
 */
#include "platform/output/export_cells.h"

#include <algorithm>

#include "platform/output/toolkit.h"
#include "platform/runtime/text.h"

namespace talverin {

std::string CleanText(std::string_view text) {
  // Printable ASCII needs no decoding, only clipping.
  if (std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~'; })) return Clip(text);
  QString clean = FromUtf8(text);
  for (QChar& character : clean) {
    // A tab or line break becomes a blank, and clipping afterwards removes it at the end.
    // Characters beyond U+FFFF appear here as two surrogates, which match neither test and stay
    // whole.
    if (character.category() == QChar::Other_Control || character.isNonCharacter()) character = u' ';
  }
  return Clip(clean.toStdString());
}

std::string PlainText(const Value& value) {
  if (IsText(value)) return CleanText(std::get<std::string>(value));
  if (!std::holds_alternative<Date>(value)) return ToText(value);
  std::string date = ToText(value);
  // The later position goes first so that the earlier one does not shift: 20240229, 202402-29,
  // 2024-02-29. An empty date returns early, as inserting at 6 would throw.
  return date.empty() ? date : date.insert(6, "-").insert(4, "-");
}

std::string ShownText(const Value& value, const Picture& picture) {
  return IsText(value) || picture.kind() == Picture::Kind::Text ? PlainText(value) : picture.Format(value);
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    switch (byte) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += byte;
    }
  }
  return escaped;
}

int CharactersWide(const ExportColumn& column) {
  constexpr int kAmountWidth = 19, kNarrowest = 12, kWidest = 36, kAroundHeading = 6;
  const Picture picture(column.PICT);
  const int content = picture.decimals() > 0 ? kAmountWidth : std::clamp(picture.width(), kNarrowest, kWidest);
  // The heading may exceed kWidest: a picture 50 wide gives 36, but a heading of 40 characters
  // makes the column 46.
  return std::max(content, Length(column.NOMBRE) + kAroundHeading);
}

std::vector<Picture> PicturesOf(const ExportTable& table) {
  std::vector<Picture> pictures;
  for (const ExportColumn& column : table.QHL) pictures.emplace_back(column.PICT);
  return pictures;
}

}  // namespace talverin
