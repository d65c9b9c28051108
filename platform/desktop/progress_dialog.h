/*
 * Opens a progress window that its caller drives through the returned Progress.
 */
#pragma once

#include "platform/runtime/screen.h"

namespace talverin {

std::unique_ptr<Progress> OpenProgressDialog(const ProgressWindow& window);

}  // namespace talverin
