#include "platform/runtime/failure.h"

#include <cerrno>
#include <csignal>
#include <cstring>

namespace talverin {
namespace {

volatile std::sig_atomic_t interrupt_signal = 0;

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

void CatchInterrupts() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    std::signal(signal, [](int caught) { interrupt_signal = caught; });
  }
  // These two then show as failed writes, which are reported like any other.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

bool Interrupted() { return interrupt_signal != 0; }

void CheckInterrupt() {
  if (Interrupted()) throw ProgramEnd{};
}

}  // namespace talverin
