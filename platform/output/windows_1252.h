#pragma once

#include <string>
#include <string_view>

namespace talverin {

/// The bytes of a UTF-8 text in Windows-1252, the character set that WMF calls ANSI. A character that it lacks
/// becomes "?", and so does a control character.
std::string ToWindows1252(std::string_view utf8);

}  // namespace talverin
