#pragma once

#include <stdexcept>
#include <string>

namespace talverin {

/// Something went wrong that the user must hear about; `what()` says it in Spanish.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A failure of the operating system: the action that failed, then the reason that `errno` holds.
Failure SystemFailure(const std::string& action);

/// Unwinds every window and report up to the host. Not a Failure, so that nothing catches it on the way.
struct ProgramEnd {
  int status = 1;
};

/// Turns the signals that would kill the process into an orderly ProgramEnd at the next CheckInterrupt.
void CatchInterrupts();
bool Interrupted();
void CheckInterrupt();

}  // namespace talverin
