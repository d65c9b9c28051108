#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/date.h"
#include "platform/runtime/window_manager.h"

/// QEV77's small windows.
namespace talverin {

/// The date picked; the one given when the calendar is closed without a choice.
Date O_CALENDAR(Date date);

/// Shows a procedure's help. The first argument is its name with "_" for ":".
void O_TRAERTF(std::string_view document, std::string_view application, std::string_view module,
               std::string_view procedure);

/// The security definer, for the given controls of the procedure in QEV:PROCESO, whose window that is.
void QEV045(const std::vector<std::string>& QEVQUEUECTL, WindowManager& window);

}  // namespace talverin
