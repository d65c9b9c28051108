#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

/// The command-line library speaks English; these make everything it shows a user the program's own Spanish.
namespace talverin {

/// The headings, groups and kinds of value of the help of the program and of each of its commands. Call it once
/// the program's options and commands are all declared.
void SpeakSpanish(CLI::App& program);

/// A choice in the program's own spelling, whatever the case it was typed in.
CLI::Validator OneOf(std::vector<std::string> choices);

/// A whole number from `least` to `most`.
CLI::Validator Between(int least, int most);

/// The library's refusal of a command line in the program's words, with any value it quotes cut to a readable
/// length.
std::string InOurWords(const CLI::ParseError& refusal);

}  // namespace talverin
