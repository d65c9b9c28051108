#include "platform/output/system_devices.h"

#include "platform/output/painted_printers.h"
#include "platform/output/text_printer.h"
#include "platform/runtime/failure.h"

namespace talverin {

std::vector<std::string> SystemDevices::Printers() { return SystemPrinters(); }

void SystemDevices::Print(const PageSpool& pages, const PrintJob& job) {
  if (job.printer != kTextPrinter && job.printer != kPdfPrinter)
    return PrintOnPaper(pages, job.copies, job.printer);
  PendingFile file(job.file);
  (job.printer == kTextPrinter ? PrintText : PrintPdf)(pages, job.copies, file);
  file.Commit();
}

void SystemDevices::WriteMetafile(const Sheet&, const Page&, PendingFile&) {
  throw Failure("El destino MetaFile no está disponible");
}

std::string SystemDevices::Mail(const Letter&) { throw Failure("El correo no está disponible"); }

std::string SystemDevices::Export(const ExportTable&, const std::string&, const std::string&) {
  throw Failure("La exportación no está disponible");
}

}  // namespace talverin
