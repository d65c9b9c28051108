#pragma once

#include "platform/runtime/screen.h"

namespace talverin {

/// Shows the pages, loading only the one in view. True when the user chose to print.
bool RunPreviewDialog(const PrintPreviewClass& preview);

}  // namespace talverin
