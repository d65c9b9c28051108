#pragma once

#include <QFont>
#include <QPointF>
#include <QRawFont>
#include <array>
#include <map>

#include "platform/runtime/page.h"

namespace talverin {

/// One font at one size, measured in thousandths of an inch.
class Face {
 public:
  struct Glyph {
    quint32 index = 0;  ///< 0 where the font has none.
    double advance = 0;
  };

  Face(std::string_view typeface, const TextStyle& style);

  Glyph GlyphOf(QChar character) const;
  const QFont& font() const { return font_; }
  const QRawFont& raw_font() const { return raw_font_; }
  double baseline_below_middle() const { return baseline_below_middle_; }

 private:
  Glyph Measure(QChar character) const;

  QFont font_;
  QRawFont raw_font_;
  double baseline_below_middle_;
  std::array<Glyph, 256> latin_;
};

/// A text as it goes into its box.
struct FittedText {
  double Width() const;  ///< Before the scale.

  const Face* face;
  QString text;       ///< What is left of it.
  QPointF origin;     ///< The left end of its baseline.
  double scale = 1;   ///< Less than 1 for a text that had to shrink.
  bool plain = true;  ///< Each character is one glyph of the face, so no text layout is needed.
};

/// Cuts, shrinks and aligns the texts of a sheet, alike for every output that draws them.
class TextFitter {
 public:
  explicit TextFitter(Sheet sheet) : sheet_(std::move(sheet)) {}

  FittedText Fit(const Mark& mark, std::string_view text);

 private:
  const Face& FaceOf(const TextStyle& style);

  /// Puts a visible sign in place of each character that no font of the machine can draw, which would otherwise
  /// print as an empty box.
  void SubstituteMissing(QString& text, const Face& face);
  bool FoundInAnyFont(char32_t character, const QFont& font);

  Sheet sheet_;
  std::map<std::tuple<int, bool, bool>, Face> faces_;
  std::map<char32_t, bool> found_;
};

}  // namespace talverin
