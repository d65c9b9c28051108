#pragma once

#include "platform/output/metafile.h"
#include "platform/output/text_fitter.h"

namespace talverin {

/// Turns the pages of one report into WMF images.
///
/// Readers disagree on every character beyond ASCII, and libwmf copies "&" and "<" into its SVG unescaped. A
/// text that has one is drawn as outlines, over a white copy in UTF-8 by which it can still be searched for.
class MetafilePainter {
 public:
  explicit MetafilePainter(const Sheet& sheet);

  std::string Paint(const Page& page);

 private:
  void PaintArtwork(Metafile& image, const Mark& mark) const;

  Sheet sheet_;
  TextFitter fitter_;
  QImage logo_;
};

}  // namespace talverin
