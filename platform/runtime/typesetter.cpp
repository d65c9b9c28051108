/*
 * Lays out a band's rows from top to bottom as text, rule, box and logo marks. Set empties the
 * block and passes each row to SetRow, which places rules and frames, has SetCells print the
 * values the sources hold at that moment, and then moves the block's height down. MarkAt turns
 * layout columns into sheet columns, so the other methods work in layout units.
 */
#include "platform/runtime/typesetter.h"

#include <algorithm>

namespace talverin {
namespace {

constexpr int kLinePerPoint = 18;
constexpr int kRulePadding = 25;
constexpr int kRuleOverhang = 45;
constexpr int kLogoHeight = 500;

}  // namespace

Typesetter::Typesetter(const Layout& layout, const Sheet& sheet, std::optional<TextStyle> font)
    : whole_width_{-kRuleOverhang, layout.width + 2 * kRuleOverhang},
      printable_width_(sheet.width() - 2 * kPageMargin),
      has_logo_(!sheet.logo.empty() && layout.logo.width > 0),
      font_(font) {}

void Typesetter::Set(const Band& band, Block& block) const {
  block.content.marks.clear();
  block.content.texts.clear();
  block.height = 0;
  std::optional<std::size_t> box;
  for (const Row& row : band.rows) {
    // An unboxed row ends the box, so a boxed row after it opens a new one.
    if (!row.boxed) box.reset();
    SetRow(row, box, block);
  }
}

void Typesetter::SetHeader(const Layout& layout, Block& block) const {
  Set(layout.page_header, block);
  // Added after Set, which clears the marks.
  if (has_logo_) block.content.Add(MarkAt(Mark::Kind::Logo, layout.logo, 0, kLogoHeight));
}

void Typesetter::SetRow(const Row& row, std::optional<std::size_t>& box, Block& block) const {
  Page& content = block.content;
  const bool continues_box = box.has_value();
  // A row that continues a box takes back the 50 units left under the previous text. With text 180
  // high, the first row of a box at 0 puts its text at 50 and ends at 280; the next puts its text
  // at 230, right below.
  int top = continues_box ? block.height - 2 * kRulePadding : block.height + row.space_above;
  if (!continues_box && (row.boxed || row.rule_above)) {
    // Kept as an index, which stays good while more marks are added.
    if (row.boxed) box = content.marks.size();
    content.Add(MarkAt(row.boxed ? Mark::Kind::Box : Mark::Kind::Rule, whole_width_, top + kRulePadding, 0));
    top += 2 * kRulePadding;
  }

  const int height = TextHeight(row);
  if (SetCells(row, top, height, content)) {
    top += height;
  } else if (!row.boxed && !row.rule_above && row.rules_below == 0) {
    // A row that printed nothing and has no rules closes up: even its space above is not counted.
    return;
  }

  if (row.boxed) {
    Mark& frame = content.marks[*box];
    // The box opens with no height, and each of its rows stretches it to just below its own text.
    frame.height = static_cast<std::int16_t>(top + kRulePadding - frame.top);
    top += 2 * kRulePadding;
  }
  for (int rule = 0; rule < row.rules_below; ++rule) {
    top += kRulePadding;
    content.Add(MarkAt(Mark::Kind::Rule, whole_width_, top, 0));
  }
  // Two rules below add 75 units: 25 before each and 25 after the last.
  block.height = top + (row.rules_below > 0 ? kRulePadding : 0);
}

bool Typesetter::SetCells(const Row& row, int top, int height, Page& content) const {
  const std::size_t marks_before = content.marks.size();
  for (const Cell& cell : row.cells) {
    // Drawn even over a cell that prints nothing, which keeps the row from closing up.
    if (cell.overlined) content.Add(MarkAt(Mark::Kind::Rule, cell.span, top - kRulePadding, 0));
  }
  for (const Cell& cell : row.cells) {
    const std::size_t start = content.texts.size();
    if (const std::string* text = cell.source.text()) {
      cell.picture.AppendFormattedText(*text, content.texts);
    } else {
      cell.picture.AppendFormatted(cell.source.Get(), content.texts);
    }
    // An empty value leaves no mark.
    if (content.texts.size() == start) continue;
    Mark mark = MarkAt(Mark::Kind::Text, cell.span, top, height);
    mark.style = StyleOf(cell);
    content.AddWithTextFrom(start, mark);
  }
  return content.marks.size() > marks_before;
}

int Typesetter::TextHeight(const Row& row) const {
  int size = 0;
  for (const Cell& cell : row.cells) size = std::max<int>(size, cell.style.size);
  return (font_ ? font_->size : size) * kLinePerPoint;
}

TextStyle Typesetter::StyleOf(const Cell& cell) const {
  if (!font_) return cell.style;
  // Alignment and overflow stay the cell's own, whatever the font.
  return {font_->size, font_->bold, font_->italic, cell.style.align, cell.style.overflow};
}

Mark Typesetter::MarkAt(Mark::Kind kind, Span span, int top, int height) const {
  // Takes the overhang off again to get the layout's width: 1090 gives 1000. On a printable width
  // of 1500, a left of 100 then becomes 150. Tops and heights are not stretched, and each result
  // must fit in 16 bits.
  const int layout_width = whole_width_.width - 2 * kRuleOverhang;
  const auto stretched = [&](int length) {
    return printable_width_ == layout_width ? length : length * printable_width_ / layout_width;
  };
  return {.kind = kind,
          .left = static_cast<std::int16_t>(kPageMargin + stretched(span.left)),
          .top = static_cast<std::int16_t>(top),
          .width = static_cast<std::int16_t>(stretched(span.width)),
          .height = static_cast<std::int16_t>(height)};
}

}  // namespace talverin
