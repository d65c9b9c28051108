#pragma once

#include <QImage>
#include <QPainter>

#include "platform/output/text_fitter.h"
#include "platform/runtime/page.h"

namespace talverin {

/// Draws the pages of one report for the preview, the printers and PDF. It keeps the sheet's fonts and logo, so
/// one painter should serve all the pages.
class PagePainter {
 public:
  explicit PagePainter(const Sheet& sheet);

  /// Draws in thousandths of an inch on whatever ground is there; the caller scales the painter.
  void Paint(QPainter& painter, const Page& page);

 private:
  void PaintArtwork(QPainter& painter, const Mark& mark) const;
  void PaintText(QPainter& painter, const FittedText& fitted);
  void AddToRun(const FittedText& fitted, QPointF origin);
  void PaintRun(QPainter& painter);

  TextFitter fitter_;
  QColor color_;
  QImage logo_;

  // Consecutive texts of one face are drawn in one call, which costs far less than a call for each.
  const Face* run_face_ = nullptr;
  QList<quint32> run_glyphs_;
  QList<QPointF> run_positions_;
};

}  // namespace talverin
