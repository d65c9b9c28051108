#pragma once

#include <optional>

#include "platform/runtime/screen.h"

namespace talverin {

/// Opens on the format and the file kept for the report, if any.
std::optional<ExportChoice> RunExportWindow(const std::vector<std::string>& formats,
                                            const std::string& offered_name, const KeptChoice& kept = {});

}  // namespace talverin
