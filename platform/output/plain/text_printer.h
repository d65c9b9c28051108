#pragma once

#include "platform/runtime/devices.h"

namespace talverin {

/// The printer "Texto": UTF-8, each row on a line with its cells near their columns and at least two blanks
/// apart, texts cut to their columns, and a form feed between pages.
void PrintText(const PageSpool& pages, const PrintJob& job);

}  // namespace talverin
