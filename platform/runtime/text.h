#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 everywhere. Lengths and positions count characters, not bytes.
namespace talverin {

/// The text without its trailing blanks.
std::string Clip(std::string_view text);
std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);

/// Upper case for ASCII and the accented letters of Spanish; any other character stays.
std::string Upper(std::string_view text);

/// Equal but for letter case and trailing blanks: how labels, kinds and names are compared.
bool SameText(std::string_view one, std::string_view other);

int Length(std::string_view text);

/// The number of bytes that the first `count` characters take.
std::size_t BytesOfFirst(std::string_view text, int count);

std::string Left(std::string_view text, int count);

/// At most `count` characters from the position `start`, which counts from 1.
std::string Substring(std::string_view text, int start, int count);

std::string Replace(std::string_view text, std::string_view sought, std::string_view replacement);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// Turns control characters into blanks, so that stored text cannot break a line or a page.
void BlankControls(std::string& text);

/// Someone's text as a message quotes it: on one line, its control characters shown as escapes (`\x1B`), and
/// cut to its first characters when too long to read.
std::string Quotable(std::string_view text);

/// A whole message as it may reach a screen: its line breaks kept, every other control character shown as an
/// escape, and a word too long to read cut, whatever its lines quote.
std::string Readable(std::string_view message);

/// The whole number that the text holds between blanks; 0 when it holds anything else.
long long ToNumber(std::string_view text);

}  // namespace talverin
