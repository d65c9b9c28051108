#pragma once

#include "platform/output/metafile.h"
#include "platform/output/text_fitter.h"

namespace talverin {

/// Turns the pages of one report into WMF images.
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
