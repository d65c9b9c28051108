/*
 * Paints spooled pages with QPainter, either into a PDF or onto a system printer. Both ways share
 * PaintPages, which repeats the pages for each copy and leaves the page turn to a callback,
 * because the two devices report trouble differently. The PDF's write failures wait in
 * PendingDevice and are rethrown after a page turn and at the end, while the printer's refusals
 * come back as return values and are thrown at once.
 */
#include "platform/output/painted_printers.h"

#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <exception>
#include <functional>

#include "platform/output/page_painter.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/failure.h"

namespace talverin {
namespace {

constexpr int kUnitsPerInch = 1000;

// The PDF writer ignores a failed write, and no exception may cross it, so the failure waits here.
class PendingDevice : public QIODevice {
 public:
  explicit PendingDevice(PendingFile& file) : file_(file) { open(WriteOnly | Unbuffered); }

  void RethrowFailure() const {
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  bool isSequential() const override { return true; }
  qint64 readData(char*, qint64) override { return -1; }

  qint64 writeData(const char* bytes, qint64 size) override {
    try {
      // After the first failure nothing more is written, so the file gets no bytes beyond the gap
      // and the first exception is the one kept.
      if (!failure_) file_.Write({bytes, static_cast<std::size_t>(size)});
    } catch (...) {
      failure_ = std::current_exception();
    }
    // Claims success even after a failure, so the writer carries on until RethrowFailure is called
    // outside it.
    return size;
  }

  PendingFile& file_;
  std::exception_ptr failure_;
};

QPageLayout PaperOf(const Sheet& sheet) {
  return {QPageSize(QPageSize::Letter), sheet.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, {}};
}

void PaintPages(const PageSpool& pages, int copies, QPainter& painter, const std::function<void()>& turn_page) {
  PagePainter page_painter(pages.sheet());
  // Two copies of three pages load pages 0, 1, 2, 0, 1, 2. With no pages the loop never starts, so
  // the remainder never divides by zero.
  for (int printed = 0; printed < copies * pages.count(); ++printed) {
    CheckInterrupt();
    // The device begins with a page open, and turning before the first would leave a blank sheet.
    if (printed > 0) turn_page();
    page_painter.Paint(painter, pages.Load(printed % pages.count()));
  }
}

QPrinterInfo FindPrinter(const std::string& name) {
  const std::vector<std::string> printers = SystemPrinters();
  if (name.empty() && printers.empty()) throw Failure("No hay ninguna impresora instalada");
  const std::string& chosen = name.empty() ? printers.front() : name;
  const QPrinterInfo printer = QPrinterInfo::printerInfo(FromUtf8(chosen));
  if (printer.isNull()) throw Failure("La impresora " + chosen + " no está disponible");
  return printer;
}

}  // namespace

void PrintPdf(const PageSpool& pages, int copies, PendingFile& file) {
  EnsureToolkit();
  PendingDevice device(file);
  QPdfWriter writer(&device);
  writer.setTitle(FromUtf8(pages.sheet().title));
  writer.setCreator("Talverin");
  // One device unit is then a thousandth of an inch, the unit of the marks, so the painter needs
  // no scaling.
  writer.setResolution(kUnitsPerInch);
  writer.setPageLayout(PaperOf(pages.sheet()));

  QPainter painter(&writer);
  PaintPages(pages, copies, painter, [&] {
    writer.newPage();
    device.RethrowFailure();
  });
  painter.end();
  device.RethrowFailure();
}

std::vector<std::string> SystemPrinters() {
  EnsureToolkit();
  QStringList names = QPrinterInfo::availablePrinterNames();
  const qsizetype usual = names.indexOf(QPrinterInfo::defaultPrinterName());
  // The index is -1 when the default printer is not listed and 0 when it is already in front.
  if (usual > 0) names.move(usual, 0);
  std::vector<std::string> printers;
  for (const QString& name : names) printers.push_back(name.toStdString());
  return printers;
}

void PrintOnPaper(const PageSpool& pages, int copies, const std::string& printer_name) {
  QPrinter printer(FindPrinter(printer_name));
  const Failure refused("La impresora " + printer.printerName().toStdString() + " rechazó el trabajo");
  printer.setDocName(FromUtf8(pages.sheet().title));
  printer.setResolution(kUnitsPerInch);
  printer.setFullPage(true);
  printer.setPageLayout(PaperOf(pages.sheet()));

  QPainter painter;
  if (!painter.begin(&printer)) throw refused;
  PaintPages(pages, copies, painter, [&] {
    if (!printer.newPage()) throw refused;
  });
  if (!painter.end() || printer.printerState() == QPrinter::Error) throw refused;
}

}  // namespace talverin
