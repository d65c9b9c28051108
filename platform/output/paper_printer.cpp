/*
 * Prints by painting the pages once into a scratch PDF and handing that file to CUPS, which makes
 * the copies. The printer is looked up first, so an unknown name fails before anything is painted.
 * Submit comes last, so an exception during the painting leaves the queue untouched.
 */
#include "platform/output/paper_printer.h"

#include <cups/cups.h>

#include <QPrinterInfo>
#include <algorithm>

#include "platform/output/pdf_printer.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

std::string FindPrinter(const std::string& name) {
  const std::vector<std::string> printers = SystemPrinters();
  if (name.empty() && printers.empty()) throw Failure("No hay ninguna impresora instalada");
  if (name.empty()) return printers.front();
  if (std::ranges::find(printers, name) == printers.end())
    throw Failure("La impresora " + Quotable(name) + " no está disponible");
  return name;
}

// QPrinter would hand the same PDF to the same call, but it drops the answer, and a refused job would pass for
// printed.
void Submit(const ScratchFile& pdf, const std::string& title, int copies, const std::string& printer) {
  // Each call may reallocate the array and returns its new length, which the next call and the
  // final release need.
  cups_option_t* options = nullptr;
  int count = cupsAddIntegerOption(CUPS_COPIES, copies, 0, &options);
  count = cupsAddOption("Collate", "True", count, &options);
  count = cupsAddOption(CUPS_MEDIA, CUPS_MEDIA_LETTER, count, &options);
  // CUPS writes an instance of a queue as "queue/instance": "laser/draft" prints to "laser".
  // Without a slash, find gives npos and the whole name stays.
  const std::string queue = printer.substr(0, printer.find('/'));
  const int job = cupsPrintFile(queue.c_str(), pdf.path().c_str(), title.c_str(), count, options);
  cupsFreeOptions(count, options);
  if (job == 0) throw Failure("La impresora " + printer + " rechazó el trabajo: " + cupsLastErrorString());
}

}  // namespace

std::vector<std::string> SystemPrinters() {
  EnsureToolkit();
  QStringList names = QPrinterInfo::availablePrinterNames();
  const qsizetype usual = names.indexOf(QPrinterInfo::defaultPrinterName());
  // Only a positive index needs a move: -1 means no default was found.
  if (usual > 0) names.move(usual, 0);
  std::vector<std::string> printers;
  for (const QString& name : names) printers.push_back(name.toStdString());
  return printers;
}

void PrintOnPaper(const PageSpool& pages, const PrintJob& job) {
  const std::string printer = FindPrinter(job.printer);
  ScratchFile pdf;
  PrintPdf(
      pages, 1, [&](std::string_view bytes) { pdf.Append(bytes); }, job.on_page);
  Submit(pdf, pages.sheet().title, job.copies, printer);
}

}  // namespace talverin
