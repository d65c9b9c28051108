#pragma once

#include "host/run_options.h"

namespace talverin {

/// `talverin` with no command: the menu on the desktop.
void RunMenu(const RunOptions& options);

}  // namespace talverin
