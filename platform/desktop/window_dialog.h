#pragma once

#include "platform/runtime/window_manager.h"

namespace talverin {

/// Draws any window, and passes it the user's events until it closes.
void RunWindowDialog(WindowManager& window);

}  // namespace talverin
