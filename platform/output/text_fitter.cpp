/*
 * Fits a text into the box of a mark and works out where its baseline starts. Fit takes a cached
 * Face, replaces characters that nothing can draw, measures the result, then cuts or scales it and
 * aligns what is left. Plain text is measured by adding up glyph advances from the face, while
 * other text goes through Qt's slower layout and metrics. A FittedText points into the fitter's
 * cache of faces, so it must not outlive the fitter.
 */
#include "platform/output/text_fitter.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

#include "platform/output/toolkit.h"

namespace talverin {
namespace {

constexpr double kUnitsPerPoint = kUnitsPerInch / 72.0;
constexpr char16_t kFirstCombiningMark = 0x300;

QFont FontOf(std::string_view typeface, const TextStyle& style) {
  EnsureToolkit();
  QFont font(FromUtf8(typeface));
  // One pixel stands for one unit, so Qt's metrics come out directly in the units of the box. At
  // 1000 units to the inch, 12 points become 167 pixels.
  font.setPixelSize(qRound(style.size * kUnitsPerPoint));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The room is in units before scaling. Plain text just loses its last characters; other text also
// gets an ellipsis, from Qt.
void Cut(FittedText& fitted, double room) {
  if (!fitted.plain) {
    fitted.text = QFontMetricsF(fitted.face->font()).elidedText(fitted.text, Qt::ElideRight, room);
    return;
  }
  qsizetype kept = 0;
  for (const QChar character : std::as_const(fitted.text)) {
    // With room for 100 and advances of 40, the room falls to 60, 20 and -20, so two characters
    // stay. A text that fills the room exactly is kept whole.
    room -= fitted.face->GlyphOf(character).advance;
    if (room < 0) break;
    ++kept;
  }
  fitted.text.truncate(kept);
}

constexpr char16_t kReplacement = 0xFFFD;

// An empty text is plain. Halves of surrogate pairs lie above the limit, so a text that holds one
// is left to the layout.
bool IsPlain(const QString& text, const Face& face) {
  return std::all_of(text.cbegin(), text.cend(), [&](QChar character) {
    return character.unicode() < kFirstCombiningMark && face.GlyphOf(character).index != 0;
  });
}

// Marks, joiners and variation selectors have no glyph of their own: they change the one before them.
bool IsInvisible(char32_t character) {
  const QChar::Category category = QChar::category(character);
  return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
         category == QChar::Mark_Enclosing || category == QChar::Other_Format;
}

double ShareOfSlack(Align align) { return align == Align::Right ? 1 : align == Align::Center ? 0.5 : 0; }

}  // namespace

// The initialisers build on one another in the order in which the header declares the members.
// With an ascent of 150 and a descent of 50, the baseline lies 50 below the middle, which centres
// the whole height of the font.
Face::Face(std::string_view typeface, const TextStyle& style)
    : font_(FontOf(typeface, style)),
      raw_font_(QRawFont::fromFont(font_)),
      baseline_below_middle_((raw_font_.ascent() - raw_font_.descent()) / 2) {
  // Calls Measure, since GlyphOf would read the very table that is being filled.
  for (char16_t code = 0; code < latin_.size(); ++code) latin_[code] = Measure(code);
}

Face::Glyph Face::GlyphOf(QChar character) const {
  return character.unicode() < latin_.size() ? latin_[character.unicode()] : Measure(character);
}

Face::Glyph Face::Measure(QChar character) const {
  const QList<quint32> index = raw_font_.glyphIndexesForString(character);
  // Anything but exactly one glyph gives index 0, which IsPlain takes as missing.
  if (index.size() != 1) return {};
  return {index[0], raw_font_.advancesForGlyphIndexes(index, QRawFont::UseDesignMetrics).value(0).x()};
}

double FittedText::Width() const {
  if (!plain) return QFontMetricsF(face->font()).horizontalAdvance(text);
  double width = 0;
  for (const QChar character : text) width += face->GlyphOf(character).advance;
  return width;
}

FittedText TextFitter::Fit(const Mark& mark, std::string_view text) {
  const Face& face = FaceOf(mark.style);
  FittedText fitted{&face, FromUtf8(text)};
  fitted.plain = IsPlain(fitted.text, face);
  if (!fitted.plain) {
    SubstituteMissing(fitted.text, face);
    // Tested again because a "?" put in for a missing character can make the text plain.
    fitted.plain = IsPlain(fitted.text, face);
  }

  // A closing parenthesis at the right edge is left out of the width and hangs past it, so the
  // digits of "(250)" line up with those of "250" in the rows around it.
  const bool hangs = mark.style.align == Align::Right && text.ends_with(')');
  double width = fitted.Width() - (hangs ? face.GlyphOf(u')').advance : 0);
  const Overflow overflow = mark.style.overflow;
  bool cut = width > mark.width && overflow == Overflow::Cut;
  if (width > mark.width && overflow != Overflow::Cut) {
    // A width of 200 in a box of 150 gives a scale of 0.75. Only Shrink has a least scale, below
    // which the text is cut as well.
    fitted.scale = mark.width / width;
    cut = overflow == Overflow::Shrink && fitted.scale < kLeastShrink;
    if (cut) fitted.scale = kLeastShrink;
  }
  if (cut) {
    // Cut measures unscaled text, so the room grows as the scale falls: a box of 150 at a scale of
    // 0.5 holds 300.
    Cut(fitted, mark.width / fitted.scale);
    width = fitted.Width();
  }
  // The cap keeps the slack from going negative, so the origin never falls left of the box.
  width = std::min<double>(width * fitted.scale, mark.width);
  fitted.origin = {mark.left + (mark.width - width) * ShareOfSlack(mark.style.align),
                   mark.top + mark.height / 2.0 + face.baseline_below_middle()};
  return fitted;
}

void TextFitter::SubstituteMissing(QString& text, const Face& face) {
  QString kept;
  kept.reserve(text.size());
  // Goes by whole code points, so a surrogate pair is judged and replaced as one character. The
  // layout in FoundInAnyFont is the costliest test and comes last.
  for (const char32_t character : text.toUcs4()) {
    const bool missing = !face.raw_font().supportsCharacter(character) && !IsInvisible(character) &&
                         !FoundInAnyFont(character, face.font());
    if (!missing) {
      kept.append(QString::fromUcs4(&character, 1));
    } else {
      kept.append(FoundInAnyFont(kReplacement, face.font()) ? QChar(kReplacement) : QChar(u'?'));
    }
  }
  text = std::move(kept);
}

bool TextFitter::FoundInAnyFont(char32_t character, const QFont& font) {
  // A new entry starts as false and stays so unless some run below has a real glyph. The layout
  // falls back on other fonts, which the raw font of a face does not.
  const auto [known, is_new] = found_.try_emplace(character);
  if (!is_new) return known->second;
  QTextLayout layout(QString::fromUcs4(&character, 1), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QList<quint32> glyphs = run.glyphIndexes();
    if (std::any_of(glyphs.cbegin(), glyphs.cend(), [](quint32 glyph) { return glyph != 0; }))
      known->second = true;
  }
  return known->second;
}

const Face& TextFitter::FaceOf(const TextStyle& style) {
  // The face is built only for a new key. Nodes of a map do not move, so pointers to earlier faces
  // stay valid as more are added.
  return faces_.try_emplace({style.size, style.bold, style.italic}, sheet_.Typeface(style), style)
      .first->second;
}

}  // namespace talverin
