#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A finished page, as every output receives it. Lengths are thousandths of an inch from the top left corner of
/// the paper; font sizes are points.
namespace talverin {

constexpr int kUnitsPerInch = 1000;
constexpr int kPaperShortSide = 8500;
constexpr int kPaperLongSide = 11000;
constexpr int kPageMargin = 400;

enum class Align : std::uint8_t { Left, Center, Right };

/// What becomes of a text too long for its box.
enum class Overflow : std::uint8_t {
  Cut,     ///< It is cut at the end of the box.
  Shrink,  ///< It is drawn smaller, down to kLeastShrink of its size, and cut beyond that.
  Never,   ///< An amount or a date: it is drawn as small as it must be, and never cut.
};

/// A text may shrink to three quarters of its size, which is still read without a lens.
constexpr double kLeastShrink = 0.75;

struct TextStyle {
  std::uint8_t size = 8;
  bool bold = false;
  bool italic = false;
  Align align = Align::Left;
  Overflow overflow = Overflow::Cut;
};

struct Mark {
  enum class Kind : std::uint8_t {
    Text,  ///< Centred vertically in its box. A closing ")" of a right-aligned text hangs outside the box.
    Rule,  ///< A thin line along the top of its box.
    Box,   ///< A thin frame around a light grey ground, under the marks that follow it.
    Logo,  ///< The sheet's logo, scaled to fit at the left of its box.
  };

  Kind kind = Kind::Text;
  TextStyle style;
  std::int16_t left = 0, top = 0, width = 0, height = 0;
  std::uint16_t text_size = 0;
  std::uint32_t text_start = 0;
};

/// What all the pages of a report have in common.
struct Sheet {
  int width() const { return landscape ? kPaperLongSide : kPaperShortSide; }
  int height() const { return landscape ? kPaperShortSide : kPaperLongSide; }

  /// The user's choice; otherwise a narrow face for the figures and a full one for the titles.
  std::string_view Typeface(const TextStyle& style) const {
    if (!typeface.empty()) return typeface;
    return style.size < 10 ? "Liberation Sans Narrow" : "Liberation Sans";
  }

  std::string title;
  bool landscape = false;
  std::string logo;      ///< An image file, or empty.
  std::string typeface;  ///< Empty for the report's own.
  int color = 0;         ///< Of the text, as 0xRRGGBB.
};

/// The texts of one row are consecutive marks with the same top, from left to right.
struct Page {
  void Add(Mark mark, std::string_view text = {}) {
    const std::size_t start = texts.size();
    texts.append(text.substr(0, UINT16_MAX));
    AddWithTextFrom(start, mark);
  }

  /// Adds the mark with what was appended to `texts` since `start` as its text, cut like Add's.
  void AddWithTextFrom(std::size_t start, Mark mark) {
    if (texts.size() - start > UINT16_MAX) texts.resize(start + UINT16_MAX);
    mark.text_start = static_cast<std::uint32_t>(start);
    mark.text_size = static_cast<std::uint16_t>(texts.size() - start);
    marks.push_back(mark);
  }

  std::string_view TextOf(const Mark& mark) const { return {texts.data() + mark.text_start, mark.text_size}; }

  std::vector<Mark> marks;
  std::string texts;
};

}  // namespace talverin
