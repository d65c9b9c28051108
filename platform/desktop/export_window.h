#pragma once

#include <optional>

#include "platform/runtime/screen.h"

namespace talverin {

std::optional<ExportChoice> RunExportWindow(const std::vector<std::string>& formats,
                                            const std::string& offered_name);

}  // namespace talverin
