/*
 * Lays captions and values out on the same spans, from left to right, and hands them out as rows.
 */
#include "reports/catalogues/columns.h"

#include <algorithm>

namespace talverin::catalogues {

Columns::Columns(int indent, std::initializer_list<Item> items) {
  // For widths 900, 3200 and kRest with no indent, rest is the page width less 4100 and two gaps.
  // The gap added here cancels the one that the loop counts for the last column.
  int rest = kPortraitWidth - indent + Span::kGap;
  for (const Item& item : items) rest -= item.width + Span::kGap;

  Span span{indent - Span::kGap, 0};
  for (const Item& item : items) {
    span = span.Next(item.width == kRest ? rest : item.width);
    Cell& value = values_.emplace_back(Show(item.value, item.picture, span).Shrinking());
    if (item.centered) value.style.align = Align::Center;
    captions_.emplace_back(Caption(item.caption, span)).style.align = value.style.align;
  }
}

Row Columns::MinorCaptions() const {
  Row row = Captions().Italic();
  for (Cell& cell : row.cells) cell.style.size = 6;
  return row;
}

Span Columns::Under(std::string_view caption) const {
  const auto column = std::find_if(captions_.begin(), captions_.end(),
                                   [&](const Cell& cell) { return ToText(cell.source.Get()) == caption; });
  // An unknown caption gives the index one past the end, and at() throws. Of equal captions the
  // first counts.
  return captions_.at(column - captions_.begin()).span;
}

}  // namespace talverin::catalogues
