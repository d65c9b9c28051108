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

/// Turns the signals that would kill the process into an orderly ProgramEnd at the next CheckInterrupt. Calls
/// that wait return at the signal, and are not begun again.
void CatchInterrupts();
bool Interrupted();
void CheckInterrupt();

/// While it lives, an interrupt also shuts this connection, so that a library that waits on it in a loop of its
/// own, deaf to interrupts, sees it end at once.
class ShutAtInterrupt {
 public:
  explicit ShutAtInterrupt(int socket);
  ShutAtInterrupt(const ShutAtInterrupt&) = delete;
  ShutAtInterrupt& operator=(const ShutAtInterrupt&) = delete;
  ~ShutAtInterrupt();
};

}  // namespace talverin
