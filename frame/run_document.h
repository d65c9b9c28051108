#pragma once

#include <string_view>

namespace talverin {

/// Opens a file with its usual program, and tells the user when that fails.
void RunDocument(std::string_view file_name);

}  // namespace talverin
