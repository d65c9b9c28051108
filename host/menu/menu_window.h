#pragma once

#include <string>

#include "host/menu/launcher.h"

namespace talverin {

/// The menu over the books in use, until the user leaves it. It starts on the given company, or on the first.
void RunMenuWindow(const std::string& books_name, const std::string& company, const Caller& call);

/// What the menu calls the books at an address: never more of a server's address than its kind, since that may
/// hold a password.
std::string NameOfBooks(const std::string& address);

}  // namespace talverin
