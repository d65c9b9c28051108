#include "platform/output/artwork.h"

#include <QPainter>

#include "platform/output/toolkit.h"

namespace talverin {

QImage LoadLogo(const Sheet& sheet, QSize finest) {
  if (sheet.logo.empty()) return {};
  EnsureToolkit();
  QImage image(FromUtf8(sheet.logo));
  if (image.isNull()) return {};
  if (image.size().boundedTo(finest) != image.size()) {
    image = image.scaled(finest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  QPainter(&opaque).drawImage(opaque.rect(), image);
  return opaque;
}

QRect LogoArea(const QImage& logo, const Mark& mark) {
  return {QPoint(mark.left, mark.top), logo.size().scaled(mark.width, mark.height, Qt::KeepAspectRatio)};
}

}  // namespace talverin
