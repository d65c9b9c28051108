/*
 * Loads libraries and finds their symbols, turning a null answer into a Failure that carries the
 * loader's own message.
 */
#include "host/shared_object.h"

#include <dlfcn.h>

#include <filesystem>

#include "platform/runtime/failure.h"

namespace talverin {
namespace {

void* Checked(void* found) {
  if (!found) throw Failure(std::string("La instalación de Talverin está incompleta: ") + dlerror());
  return found;
}

}  // namespace

void* LoadBesideProgram(const char* file_name) {
  // Resolving the running executable makes the result independent of the current directory.
  const std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / file_name;
  return Checked(dlopen(file.c_str(), RTLD_NOW));
}

void* FindSymbol(void* library, const std::string& name) { return Checked(dlsym(library, name.c_str())); }

}  // namespace talverin
