#pragma once

#include <vector>

#include "platform/runtime/procedure.h"

/// How the ledgers appear in the menu and in `talverin list`.
namespace talverin::ledgers {

/// A window that runs the report, classified by the balances' picker.
Procedure WindowListing(const char* name, const char* title, const char* help, const char* report);
Procedure ReportListing(const char* name, const char* title, const char* help);

/// The menu asks for what every ledger of one period reads, and then for the report's own inputs.
Procedure AskingFor(const std::vector<Procedure::Input>& own, Procedure report);

/// A report that runs on the statement that the window left in GLO:SQL.
Procedure PreparedBy(const char* window, Procedure report);

}  // namespace talverin::ledgers
