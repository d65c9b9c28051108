#pragma once

#include "platform/runtime/page_spool.h"
#include "platform/runtime/pending_file.h"

namespace talverin {

/// The printer "Texto": UTF-8, each row on a line with its cells near their columns and at least two blanks
/// apart, nothing cut, and a form feed between pages.
void PrintText(const PageSpool& pages, int copies, const ByteSink& write);

}  // namespace talverin
