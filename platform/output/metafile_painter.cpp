#include "platform/output/metafile_painter.h"

#include <algorithm>

#include "platform/output/artwork.h"

namespace talverin {
namespace {

// Every page carries its own uncompressed copy, and the pages travel by mail.
constexpr QSize kFinestLogo(210, 75);
constexpr QRgb kWhite = 0xFFFFFF;

// A metafile holds no fonts, so it names those of the same measures that every reader knows.
Metafile::Font FontOf(const FittedText& fitted) {
  const QFont& font = fitted.face->font();
  return {.family = font.family().replace("Liberation Sans", "Arial").toStdString(),
          .height = std::max(static_cast<int>(font.pixelSize() * fitted.scale), 1),
          .bold = font.bold(),
          .italic = font.italic()};
}

void PaintText(Metafile& image, const FittedText& fitted, QRgb color) {
  image.UseFont(FontOf(fitted), color);
  image.DrawText(fitted.origin.toPoint(), fitted.text.toStdString());
}

}  // namespace

MetafilePainter::MetafilePainter(const Sheet& sheet)
    : sheet_(sheet), fitter_(sheet), logo_(LoadLogo(sheet, kFinestLogo)) {}

std::string MetafilePainter::Paint(const Page& page) {
  const QSize paper(sheet_.width(), sheet_.height());
  Metafile image(paper);
  // Some readers crop the image to what is drawn.
  image.UseNoPen();
  image.UseBrush(kWhite);
  image.DrawBox({{}, paper});

  image.UsePen(kRuleColor, kRuleThickness);
  image.UseBrush(kBoxGround);
  for (const Mark& mark : page.marks) PaintArtwork(image, mark);
  for (const Mark& mark : page.marks) {
    if (mark.kind != Mark::Kind::Text) continue;
    const FittedText fitted = fitter_.Fit(mark, page.TextOf(mark));
    if (!fitted.text.isEmpty()) PaintText(image, fitted, sheet_.color);
  }
  return image.Finish();
}

void MetafilePainter::PaintArtwork(Metafile& image, const Mark& mark) const {
  if (mark.kind == Mark::Kind::Rule) image.DrawLine({mark.left, mark.top}, {mark.left + mark.width, mark.top});
  if (mark.kind == Mark::Kind::Box) image.DrawBox({mark.left, mark.top, mark.width, mark.height});
  if (mark.kind == Mark::Kind::Logo && !logo_.isNull()) image.DrawImage(LogoArea(logo_, mark), logo_);
}

}  // namespace talverin
