#include "platform/output/text_fitter.h"

#include <QFontMetricsF>

#include "platform/output/toolkit.h"

namespace talverin {
namespace {

constexpr double kUnitsPerPoint = kUnitsPerInch / 72.0;
constexpr char16_t kFirstCombiningMark = 0x300;

QFont FontOf(std::string_view typeface, const TextStyle& style) {
  EnsureToolkit();
  QFont font(FromUtf8(typeface));
  font.setPixelSize(qRound(style.size * kUnitsPerPoint));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void Cut(FittedText& fitted, double room) {
  if (!fitted.plain) {
    fitted.text = QFontMetricsF(fitted.face->font()).elidedText(fitted.text, Qt::ElideRight, room);
    return;
  }
  qsizetype kept = 0;
  for (const QChar character : std::as_const(fitted.text)) {
    room -= fitted.face->GlyphOf(character).advance;
    if (room < 0) break;
    ++kept;
  }
  fitted.text.truncate(kept);
}

double ShareOfSlack(Align align) { return align == Align::Right ? 1 : align == Align::Center ? 0.5 : 0; }

}  // namespace

Face::Face(std::string_view typeface, const TextStyle& style)
    : font_(FontOf(typeface, style)),
      raw_font_(QRawFont::fromFont(font_)),
      baseline_below_middle_((raw_font_.ascent() - raw_font_.descent()) / 2) {
  for (char16_t code = 0; code < latin_.size(); ++code) latin_[code] = Measure(code);
}

Face::Glyph Face::GlyphOf(QChar character) const {
  return character.unicode() < latin_.size() ? latin_[character.unicode()] : Measure(character);
}

Face::Glyph Face::Measure(QChar character) const {
  const QList<quint32> index = raw_font_.glyphIndexesForString(character);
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
  fitted.plain = std::all_of(fitted.text.cbegin(), fitted.text.cend(), [&](QChar character) {
    return character.unicode() < kFirstCombiningMark && face.GlyphOf(character).index != 0;
  });

  const bool hangs = mark.style.align == Align::Right && text.ends_with(')');
  double width = fitted.Width() - (hangs ? face.GlyphOf(u')').advance : 0);
  if (width > mark.width && mark.style.shrinks) {
    fitted.scale = mark.width / width;
    width = mark.width;
  } else if (width > mark.width) {
    Cut(fitted, mark.width);
    width = fitted.Width();
  }
  fitted.origin = {mark.left + (mark.width - width) * ShareOfSlack(mark.style.align),
                   mark.top + mark.height / 2.0 + face.baseline_below_middle()};
  return fitted;
}

const Face& TextFitter::FaceOf(const TextStyle& style) {
  return faces_.try_emplace({style.size, style.bold, style.italic}, sheet_.Typeface(style), style)
      .first->second;
}

}  // namespace talverin
