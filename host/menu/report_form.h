#pragma once

#include "host/menu/launcher.h"

namespace talverin {

using ReportRunner = std::function<void(const Procedure::Arguments& arguments)>;

/// Asks for the globals and arguments that a procedure reads, and runs it as often as the user likes. With
/// nothing to ask, it just runs it.
void RunReportForm(const MenuLine& line, const ReportRunner& run);

bool AsksForClassification(const Procedure& report);

}  // namespace talverin
