/*
 * Paints the pages into a PDF whose bytes go to the caller's sink as the writer produces them.
 * SinkDevice stands between the two and holds a failure of the sink until PrintPdf asks for it,
 * before each page and after the end.
 */
#include "platform/output/pdf_printer.h"

#include <QPdfWriter>

#include "platform/output/held_failure.h"
#include "platform/output/page_painter.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/failure.h"

namespace talverin {
namespace {

// The PDF writer ignores a failed write, so it is given a device that remembers one.
class SinkDevice : public QIODevice {
 public:
  explicit SinkDevice(const ByteSink& write) : write_(write) { open(WriteOnly | Unbuffered); }

  void RethrowFailure() const { failure_.Rethrow(); }

 private:
  bool isSequential() const override { return true; }
  qint64 readData(char*, qint64) override { return -1; }

  qint64 writeData(const char* bytes, qint64 size) override {
    failure_.Try([&] { write_({bytes, static_cast<std::size_t>(size)}); });
    return size;
  }

  // Only a reference is kept, so the caller's sink must outlive the device.
  const ByteSink& write_;
  HeldFailure failure_;
};

QPageLayout PaperOf(const Sheet& sheet) {
  return {QPageSize(QPageSize::Letter), sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

}  // namespace

void PrintPdf(const PageSpool& pages, int copies, const ByteSink& write, const PageProgress& on_page) {
  EnsureToolkit();
  SinkDevice device(write);
  QPdfWriter writer(&device);
  writer.setTitle(FromUtf8(pages.sheet().title));
  writer.setCreator("Talverin");
  writer.setResolution(kUnitsPerInch);
  writer.setPageLayout(PaperOf(pages.sheet()));

  PagePainter page_painter(pages.sheet());
  QPainter painter(&writer);
  const int total = copies * pages.count();
  for (int printed = 0; printed < total; ++printed) {
    CheckInterrupt();
    on_page(printed, total);
    // Checked before the page turn, so a failure while writing earlier pages stops the job before
    // another is painted.
    device.RethrowFailure();
    if (printed > 0) writer.newPage();
    page_painter.Paint(painter, pages.Load(printed % pages.count()));
  }
  // Ending the painter finishes the document and writes its last bytes, so the final check must
  // follow it.
  painter.end();
  device.RethrowFailure();
}

}  // namespace talverin
