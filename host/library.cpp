#include "host/library.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

std::string LibraryFile() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libvorb2.so";
}

}  // namespace

Library::Library() : handle_(dlopen(LibraryFile().c_str(), RTLD_NOW)) {
  if (!handle_) throw Failure(std::string("No se pudo cargar la biblioteca de informes: ") + dlerror());
  reinterpret_cast<void (*)(ErrorClass*, INIClass*)>(Symbol("VORB2:INIT"))(&errors_, &settings_);
}

Library::~Library() {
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
  void* symbol = dlsym(handle_, Replace(procedure, ":", "_").c_str());
  if (!symbol) throw Failure("La biblioteca de informes no exporta " + procedure);
  return symbol;
}

}  // namespace talverin
