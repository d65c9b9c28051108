#pragma once

#include <string>

namespace talverin {

/// Hands a file to the desktop's opener, with no shell in between. Answers as Screen::OpenDocument does.
int OpenWithDesktop(const std::string& file);

}  // namespace talverin
