#include "platform/runtime/failure.h"

#include <signal.h>
#include <sys/socket.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace talverin {
namespace {

volatile std::sig_atomic_t interrupt_signal = 0;
volatile std::sig_atomic_t socket_shut_at_interrupt = -1;

void Interrupt(int caught) {
  interrupt_signal = caught;
  if (socket_shut_at_interrupt >= 0) shutdown(socket_shut_at_interrupt, SHUT_RDWR);
}

std::string SystemReason(int error) {
  switch (error) {
    case ENOENT: return "la carpeta o el archivo no existe";
    case EACCES:
    case EPERM: return "permiso denegado";
    case EROFS: return "el disco es de solo lectura";
    case ENOSPC:
    case EDQUOT: return "no queda espacio en el disco";
    case EFBIG: return "el archivo supera el tamaño permitido";
    case EISDIR: return "es una carpeta";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    default: return std::strerror(error);
  }
}

}  // namespace

Failure SystemFailure(const std::string& action) { return Failure(action + ": " + SystemReason(errno)); }

// Without SA_RESTART, a call that waits (opening a pipe, a lock, a socket) returns at the signal instead of
// going on waiting, and whoever called it sees the interrupt.
void CatchInterrupts() {
  struct sigaction action {};
  action.sa_handler = Interrupt;
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  // These two then show as failed writes, which are reported like any other.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

bool Interrupted() { return interrupt_signal != 0; }

void CheckInterrupt() {
  if (Interrupted()) throw ProgramEnd{};
}

ShutAtInterrupt::ShutAtInterrupt(int socket) {
  socket_shut_at_interrupt = socket;
  if (Interrupted()) shutdown(socket, SHUT_RDWR);
}

ShutAtInterrupt::~ShutAtInterrupt() { socket_shut_at_interrupt = -1; }

}  // namespace talverin
