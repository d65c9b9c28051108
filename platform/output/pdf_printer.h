#pragma once

#include "platform/runtime/page_spool.h"
#include "platform/runtime/pending_file.h"

namespace talverin {

/// The printer "PDF". Copies follow one another, each with all its pages.
void PrintPdf(const PageSpool& pages, int copies, const ByteSink& write);

}  // namespace talverin
