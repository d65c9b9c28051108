#include "platform/output/metafile_painter.h"

#include "platform/output/artwork.h"

namespace talverin {
namespace {

// Every page carries its own uncompressed copy, and the pages travel by mail.
constexpr QSize kFinestLogo(210, 75);

// A metafile holds no fonts, so it names those of the same measures that every reader knows.
QString CommonName(const QFont& font) { return font.family().replace("Liberation Sans", "Arial"); }

}  // namespace

MetafilePainter::MetafilePainter(const Sheet& sheet)
    : sheet_(sheet), fitter_(sheet), logo_(LoadLogo(sheet, kFinestLogo)) {}

std::string MetafilePainter::Paint(const Page& page) {
  Metafile image({sheet_.width(), sheet_.height()}, {.text = static_cast<QRgb>(sheet_.color),
                                                     .line = kRuleColor,
                                                     .fill = kBoxGround,
                                                     .line_width = kRuleThickness});
  for (const Mark& mark : page.marks) PaintMark(image, mark, page.TextOf(mark));
  return image.Finish();
}

void MetafilePainter::PaintMark(Metafile& image, const Mark& mark, std::string_view text) {
  switch (mark.kind) {
    case Mark::Kind::Text: return PaintText(image, mark, text);
    case Mark::Kind::Rule: return image.DrawLine({mark.left, mark.top}, {mark.left + mark.width, mark.top});
    case Mark::Kind::Box: return image.DrawBox({mark.left, mark.top, mark.width, mark.height});
    case Mark::Kind::Logo:
      if (!logo_.isNull()) image.DrawImage(LogoArea(logo_, mark), logo_);
  }
}

// Each text is anchored on the side that it is aligned to, so columns hold if the reader takes another font.
void MetafilePainter::PaintText(Metafile& image, const Mark& mark, std::string_view text) {
  using Anchor = Metafile::Anchor;
  const FittedText fitted = fitter_.Fit(mark, text);
  const Align align = mark.style.align;
  const QPointF point = fitted.origin + QPointF(fitted.Width() * fitted.scale * ShareOfWidth(align), 0);
  const QFont& font = fitted.face->font();
  image.DrawText(point.toPoint(),
                 align == Align::Right    ? Anchor::Right
                 : align == Align::Center ? Anchor::Center
                                          : Anchor::Left,
                 {CommonName(font), std::max(static_cast<int>(font.pixelSize() * fitted.scale), 1), font.bold(),
                  font.italic()},
                 fitted.text);
}

}  // namespace talverin
