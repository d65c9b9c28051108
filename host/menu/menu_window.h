#pragma once

#include <string>

#include "host/menu/launcher.h"

namespace talverin {

/// The menu over the books in use, until the user leaves it. It starts on the given company, or on the first.
void RunMenuWindow(const std::string& books_name, const std::string& company, const Caller& call);

}  // namespace talverin
