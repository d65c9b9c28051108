#pragma once

#include <limits>
#include <vector>

#include "platform/runtime/page.h"
#include "platform/runtime/source.h"

/// What a report looks like, as data. Lengths are thousandths of an inch from the left margin. At the usual 8
/// points a digit takes about 51 and a capital about 62, so a column of amounts wants 1000 and a date 500.
namespace talverin {

constexpr int kPortraitWidth = kPaperShortSide - 2 * kPageMargin;
constexpr int kLandscapeWidth = kPaperLongSide - 2 * kPageMargin;

/// A column, shared by a caption and the values under it.
struct Span {
  static constexpr int kGap = 60;

  constexpr int right() const { return left + width; }
  constexpr Span Next(int next_width) const { return {right() + kGap, next_width}; }
  constexpr Span Previous(int previous_width) const { return {left - kGap - previous_width, previous_width}; }
  constexpr Span Through(Span last) const { return {left, last.right() - left}; }
  constexpr Span UpTo(Span next) const { return {left, next.left - kGap - left}; }
  constexpr Span Indented(int indent) const { return {left + indent, width - indent}; }

  int left = 0;
  int width = 0;
};

struct Cell {
  Cell Left() &&;
  Cell Centered() &&;
  Cell Right() &&;
  Cell Bold(bool bold = true) &&;
  Cell Italic() &&;
  Cell Size(int points) &&;
  Cell Shrinking() &&;  ///< Drawn smaller when too long, before it is cut.
  Cell Overlined() &&;

  Source source;
  Picture picture;
  Span span;
  TextStyle style;
  bool overlined = false;
};

/// A value. Numbers stand at the right of their column, and neither numbers nor dates are ever cut: they are
/// drawn smaller.
Cell Show(Source source, Picture picture, Span span);

/// A heading's text, in bold; `.Right()` over a column of amounts.
Cell Caption(Source source, Span span);

/// One line of a band. A row that turns out to have no text and no rule takes no room.
struct Row {
  Row(std::initializer_list<Cell> cells) : cells(cells) {}
  explicit Row(std::vector<Cell> cells) : cells(std::move(cells)) {}

  Row Bold() &&;
  Row Italic() &&;
  Row SpaceAbove(int space = 60) &&;
  Row RuleAbove() &&;
  Row RuleBelow() &&;
  Row Boxed() &&;       ///< Column captions. Consecutive boxed rows share one box.
  Row Total() &&;       ///< Bold, ruled off from the lines above.
  Row GrandTotal() &&;  ///< The same, closed with a double rule.

  std::vector<Cell> cells;
  int space_above = 0;
  bool rule_above = false;
  int rules_below = 0;
  bool boxed = false;
};

/// A sum or a count that the engine keeps as a band prints.
struct Tally {
  Tally() = default;
  explicit Tally(const Amount& addend) : addend(&addend) {}

  const Amount* addend = nullptr;
  Amount sum;
  int count = 0;
};

/// Rows that print together and are never split between pages.
struct Band {
  Band() = default;
  Band(std::initializer_list<Row> rows) : rows(rows) {}
  explicit Band(std::vector<Row> rows) : rows(std::move(rows)) {}

  Band Heading() &&;  ///< Never left alone at the foot of a page.
  Band PageBefore(bool wanted = true) &&;
  Band PageAfter(bool wanted = true) &&;
  Band Tallies(std::vector<Tally*> kept) &&;

  /// A band lies inside every break of its layout, unless this names how many of the outer ones. Printing it
  /// closes the groups of the others, so a grand total is `Inside(0)`.
  Band Inside(int breaks) &&;

  std::vector<Row> rows;
  std::vector<Tally*> tallies;
  int depth = std::numeric_limits<int>::max();
  bool heading = false;
  bool page_before = false;
  bool page_after = false;
};

/// A group lasts while its key, and those of the breaks around it, keep their values from band to band.
struct Break {
  Source key;
  Band heading;
  Band footer;                 ///< Shows the values as they were when the group's last band printed.
  std::vector<Tally*> resets;  ///< Back to zero when a group starts.
};

struct Layout {
  std::string title;
  int width = kPortraitWidth;  ///< A wider layout prints in landscape.
  Band page_header;
  Span logo;                  ///< Its place beside the header's first three rows; no width, no logo.
  std::vector<Break> breaks;  ///< The outermost first.
  Band page_footer;           ///< Shows the values as they were when the page's last band printed.
};

}  // namespace talverin
