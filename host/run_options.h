#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace talverin {

/// The command line itself is wrong.
struct UsageError : std::runtime_error {
  explicit UsageError(const std::string& message, std::string command = "")
      : std::runtime_error(message), command(std::move(command)) {}

  std::string command;  ///< Whose help page tells what it should be: "run"; empty for the program's own.
};

struct Setting {
  /// "GLO:ANO=2024"
  static Setting Parse(const std::string& text);

  std::string name, value;
};

struct ClassifiedRange {
  /// "Ccosto=01..05"
  static ClassifiedRange Parse(const std::string& text);

  std::string label, from, to;
};

struct RunOptions {
  /// The printer that the output's ending asks for; empty when the pages are not to be printed.
  std::string FilePrinter() const;

  std::vector<std::string> procedures;
  std::string books;
  std::string company;
  std::string output;
  std::vector<Setting> settings;
  std::vector<ClassifiedRange> ranges;
  std::vector<std::string> arguments;
  std::string destination = "Disco";
  std::string export_format;
};

}  // namespace talverin
