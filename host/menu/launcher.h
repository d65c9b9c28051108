#pragma once

#include <functional>
#include <string>

#include "platform/runtime/procedure.h"

namespace talverin {

/// Calls a procedure of the loaded library.
using Caller = std::function<void(const Procedure& procedure, const Procedure::Arguments& arguments)>;

struct MenuLine {
  std::string title;
  const Procedure* procedure;
  const Procedure::Variant* variant = nullptr;
};

/// Opens a window, or runs a report once the user has given it what it reads.
void Launch(const MenuLine& line, const Caller& call);

/// Runs a report's picker on an empty queue, and keeps what an earlier window may have left for that report.
void RunPickerOf(const Procedure& report, const Caller& call);

}  // namespace talverin
