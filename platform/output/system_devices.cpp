/*
 * Sends each request for printing, drawing, mailing or exporting to the code that carries it out.
 * The printer's name and the presence of a file name decide how a job is printed, and a table of
 * formats decides how data is exported. Where a file is made here, the commit comes after the
 * writer has returned, so an exception on the way skips it.
 */
#include "platform/output/system_devices.h"

#include <algorithm>

#include "platform/output/exports.h"
#include "platform/output/mail.h"
#include "platform/output/metafile_painter.h"
#include "platform/output/paper_printer.h"
#include "platform/output/pdf_printer.h"
#include "platform/output/plain/text_printer.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

struct ExportFormat {
  std::string_view name;
  const char* ending;
  void (*write)(const ExportTable&, PendingFile&);
};

constexpr ExportFormat kExportFormats[] = {
    {"HTML", ".html", ExportHtml}, {"EXCEL", ".xlsx", ExportExcel}, {"WORD", ".docx", ExportWord},
    {"ASCII", ".csv", ExportCsv},  {"XML", ".xml", ExportXml},
};

const ExportFormat& FormatNamed(const std::string& format) {
  // The match is exact, so "excel" does not find "EXCEL".
  const auto found = std::ranges::find(kExportFormats, format, &ExportFormat::name);
  if (found == std::end(kExportFormats)) throw Failure("No existe el formato de exportación " + format);
  return *found;
}

}  // namespace

std::string ExportEnding(const std::string& format) { return FormatNamed(format).ending; }

Devices* NewSystemDevices() { return new SystemDevices; }

std::vector<std::string> SystemDevices::Printers() { return SystemPrinters(); }

void SystemDevices::Print(const PageSpool& pages, const PrintJob& job) {
  // The order matters: the text printer is taken first, whether or not the job names a file. A
  // system printer gets the job only when there is no file name.
  if (job.printer == kTextPrinter) return PrintText(pages, job);
  if (job.file.empty() && job.printer != kPdfPrinter) return PrintOnPaper(pages, job);

  // What a printer of the system would receive is the PDF, so that is what it prints into a file.
  PendingFile file(job.file);
  PrintPdf(pages, job.copies, file.sink(), job.on_page);
  file.CommitLast();
}

void SystemDevices::DrawMetafiles(const PageSpool& pages, const ByteSink& take_image) {
  MetafilePainter painter(pages.sheet());
  for (int page = 0; page < pages.count(); ++page) take_image(painter.Paint(pages.Load(page)));
}

std::string SystemDevices::Mail(const Letter& letter) { return MailLetter(letter); }

std::string SystemDevices::Export(const ExportTable& table, const std::string& format,
                                  const std::string& name) {
  // Looked up before the file is opened, so an unknown format fails first.
  const ExportFormat& chosen = FormatNamed(format);
  // Case is ignored in the comparison: "Ventas.XLSX" stays as it is, "ventas" becomes
  // "ventas.xlsx" and "ventas.csv" becomes "ventas.csv.xlsx".
  const std::string file_name = Upper(name).ends_with(Upper(chosen.ending)) ? name : name + chosen.ending;
  PendingFile file(file_name);
  chosen.write(table, file);
  file.Commit();
  return file_name;
}

}  // namespace talverin
