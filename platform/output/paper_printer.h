#pragma once

#include <string>
#include <vector>

#include "platform/runtime/devices.h"

namespace talverin {

/// The default one first.
std::vector<std::string> SystemPrinters();

/// An empty printer is the default one. Nothing reaches the printer unless every page does.
void PrintOnPaper(const PageSpool& pages, const PrintJob& job);

}  // namespace talverin
