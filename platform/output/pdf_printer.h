#pragma once

#include "platform/runtime/devices.h"

namespace talverin {

/// The printer "PDF". Copies follow one another, each with all its pages.
void PrintPdf(const PageSpool& pages, int copies, const ByteSink& write, const PageProgress& on_page);

}  // namespace talverin
