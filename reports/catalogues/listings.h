#pragma once

#include <string>

#include "platform/runtime/procedure.h"

namespace talverin::catalogues {

/// A window in the catalogues' menu.
Listed ListWindow(std::string name, std::string title, std::string help);

/// A report that one of those windows runs. One that has groups also names that window.
Listed ListReport(std::string name, std::string title, std::string help, std::string picker = "");

}  // namespace talverin::catalogues
