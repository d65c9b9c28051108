#pragma once

#include <string>
#include <vector>

#include "platform/runtime/page_spool.h"

namespace talverin {

/// The default one first.
std::vector<std::string> SystemPrinters();

/// An empty name is the default printer. Nothing reaches the printer unless every page does.
void PrintOnPaper(const PageSpool& pages, int copies, const std::string& printer_name);

}  // namespace talverin
