#pragma once

#include <optional>

#include "platform/runtime/screen.h"

namespace talverin {

/// Asks where a report goes and how it looks. With no printer on the machine, it offers a PDF file.
std::optional<DeviceChoice> RunDeviceWindow(const DeviceChoice& offered, std::vector<std::string> printers,
                                            const KeptChoice& kept = {});

}  // namespace talverin
