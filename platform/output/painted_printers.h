#pragma once

#include <string>
#include <vector>

#include "platform/runtime/page_spool.h"
#include "platform/runtime/pending_file.h"

/// The printers that draw pages with the page painter.
namespace talverin {

/// The printer "PDF". The caller commits the file.
void PrintPdf(const PageSpool& pages, int copies, PendingFile& file);

/// The default one first.
std::vector<std::string> SystemPrinters();

/// An empty name is the default printer.
void PrintOnPaper(const PageSpool& pages, int copies, const std::string& printer_name);

}  // namespace talverin
