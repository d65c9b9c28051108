#pragma once

#include <string>
#include <vector>

#include "platform/runtime/procedure.h"

namespace talverin::catalogues {

/// A window in the catalogues' menu, and the reports and the row editor that it opens.
Listed ListWindow(std::string name, std::string title, std::string help, std::vector<std::string> opens);

/// A report that one of those windows runs. One that has groups also names that window.
Listed ListReport(std::string name, std::string title, std::string help, std::string picker = "");

}  // namespace talverin::catalogues
