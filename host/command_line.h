#pragma once

#include "host/run_options.h"

namespace talverin {

struct CommandLine {
  enum class Command { Help, Menu, Init, Demo, List, Run };

  /// Throws UsageError. For Help, the text has already been shown.
  static CommandLine Parse(int argc, char** argv);

  Command command = Command::Menu;
  std::string name;    ///< As typed: "run"; empty for the menu.
  RunOptions options;  ///< The other commands use its books and company.
  int movements = 6000;
};

}  // namespace talverin
