/*
 * Draws a page in two passes over its marks: rules, boxes and the logo first, then the texts, so
 * that no artwork covers a text. Plain texts at their natural scale gather as glyphs in the run
 * fields, and PaintRun draws and empties them when the face changes, when a text that cannot join
 * arrives or when the page ends. Glyph indexes mean something only in their own font, so a run
 * must be drawn before it takes another face.
 */
#include "platform/output/page_painter.h"

#include <QGlyphRun>

#include "platform/output/artwork.h"

namespace talverin {
namespace {

constexpr QSize kFinestLogo(840, 300);

}  // namespace

PagePainter::PagePainter(const Sheet& sheet)
    : fitter_(sheet), color_(QColor::fromRgb(sheet.color)), logo_(LoadLogo(sheet, kFinestLogo)) {}

void PagePainter::Paint(QPainter& painter, const Page& page) {
  painter.save();
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::LosslessImageRendering);
  painter.setPen(QPen(QColor(kRuleColor), kRuleThickness, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter.setBrush(QColor(kBoxGround));
  for (const Mark& mark : page.marks) PaintArtwork(painter, mark);

  painter.setPen(color_);
  for (const Mark& mark : page.marks) {
    if (mark.kind == Mark::Kind::Text) PaintText(painter, fitter_.Fit(mark, page.TextOf(mark)));
  }
  // Nothing follows the last run to push it out; without this call its texts would appear on the
  // next page.
  PaintRun(painter);
  painter.restore();
}

void PagePainter::PaintArtwork(QPainter& painter, const Mark& mark) const {
  const QRectF box(mark.left, mark.top, mark.width, mark.height);
  if (mark.kind == Mark::Kind::Rule) painter.drawLine(box.topLeft(), box.topRight());
  if (mark.kind == Mark::Kind::Box) painter.drawRect(box);
  if (mark.kind == Mark::Kind::Logo && !logo_.isNull()) painter.drawImage(LogoArea(logo_, mark), logo_);
}

void PagePainter::PaintText(QPainter& painter, const FittedText& fitted) {
  const bool joins_run = fitted.plain && fitted.scale == 1;
  if (!joins_run || fitted.face != run_face_) PaintRun(painter);
  if (joins_run) return AddToRun(fitted, fitted.origin);

  painter.save();
  painter.translate(fitted.origin);
  painter.scale(fitted.scale, fitted.scale);
  if (fitted.plain) {
    // The painter has already moved to the text's origin, so the glyphs start at zero.
    AddToRun(fitted, {});
    PaintRun(painter);
  } else {
    painter.setFont(fitted.face->font());
    painter.drawText(QPointF(), fitted.text);
  }
  painter.restore();
}

void PagePainter::AddToRun(const FittedText& fitted, QPointF origin) {
  run_face_ = fitted.face;
  for (const QChar character : fitted.text) {
    const Face::Glyph glyph = fitted.face->GlyphOf(character);
    run_glyphs_.append(glyph.index);
    run_positions_.append(origin);
    origin.rx() += glyph.advance;
  }
}

void PagePainter::PaintRun(QPainter& painter) {
  if (run_glyphs_.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(run_face_->raw_font());
  // setRawData keeps pointers to the lists and copies nothing, so they may be cleared only after
  // the drawing.
  run.setRawData(run_glyphs_.constData(), run_positions_.constData(), static_cast<int>(run_glyphs_.size()));
  painter.drawGlyphRun({}, run);
  run_glyphs_.clear();
  run_positions_.clear();
}

}  // namespace talverin
