#pragma once

#include <string_view>

/// How a text lies on a screen or a printer of fixed-width characters: most characters take one column, those
/// of East Asia and most emoji two, and marks, joiners and variation selectors none, as terminals draw them.
namespace talverin {

int ScreenColumns(std::string_view text);

/// The longest start of the text that takes no more than `columns`.
std::string_view FirstColumns(std::string_view text, int columns);

}  // namespace talverin
