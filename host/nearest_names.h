#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talverin {

/// The two or three of `names` that `word` most likely misspells, nearest first: by the characters to change,
/// insert or delete, whatever their case. None when no name is near enough to be meant.
std::vector<std::string> NearestNames(std::string_view word, const std::vector<std::string>& names);

/// "A, B o C"
std::string Alternatives(std::vector<std::string> names);

/// "; ¿quiso decir A, B o C?", or nothing for no names.
std::string Suggesting(const std::vector<std::string>& names);

/// The same, of the names nearest to the word.
std::string SuggestionOf(std::string_view word, const std::vector<std::string>& names);

}  // namespace talverin
