/*
 * Loads libvorb2.so, starts it with the host's error and settings objects, and calls procedures by
 * symbol, with colons turned into underscores.
 */
#include "host/library.h"

#include <dlfcn.h>

#include "host/shared_object.h"
#include "platform/runtime/text.h"

namespace talverin {

Library::Library() : handle_(LoadBesideProgram("libvorb2.so")) {
  reinterpret_cast<void (*)(ErrorClass*, INIClass*)>(Symbol("VORB2:INIT"))(&errors_, &settings_);
}

Library::~Library() {
  // Must precede dlclose, which may unload its code; errors_ and settings_ are still alive here.
  Call(*FindProcedure("VORB2:KILL"));
  dlclose(handle_);
}

std::string Library::Call(const Procedure& procedure, const Procedure::Arguments& arguments) const {
  void* const symbol = Symbol(procedure.name);
  if (procedure.call) return procedure.call(arguments);
  reinterpret_cast<void (*)()>(symbol)();
  return "";
}

void* Library::Symbol(const std::string& procedure) const {
  return FindSymbol(handle_, Replace(procedure, ":", "_"));
}

}  // namespace talverin
