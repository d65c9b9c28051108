#pragma once

#include "host/run_options.h"

namespace talverin {

/// `talverin run`. Returns only when every procedure is complete.
void RunUnattended(const RunOptions& options);

}  // namespace talverin
