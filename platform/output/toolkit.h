#pragma once

#include <QString>
#include <string_view>

namespace talverin {

/// Fonts, images and printers need a running toolkit. Where the desktop has not started one, this starts one
/// that needs no display.
void EnsureToolkit();

/// For whoever has just started the toolkit: silences its warnings, and undoes its change of locale.
void TameToolkit();

/// Bytes that are not UTF-8 become the replacement character.
inline QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace talverin
