#include "frame/library.h"

#include <utility>

#include "platform/data/globals.h"

namespace talverin {

ErrorClass* ActiveErrorManager = nullptr;
INIClass* ActiveIniManager = nullptr;

namespace {

ErrorClass LibraryErrorManager;
INIClass LibraryIniManager{"VORB2.INI"};
bool start_done = false;

[[gnu::constructor]] void InitLibraryObjects() {
  glo.NOMBREARCHIVO.clear();
  ActiveIniManager = &LibraryIniManager;
  ActiveErrorManager = &LibraryErrorManager;
}

[[gnu::destructor]] void KillLibraryObjects() {
  ActiveIniManager = nullptr;
  ActiveErrorManager = nullptr;
}

const Listed kInit{
    {.name = "VORB2:INIT", .title = "Inicio de la biblioteca", .call = [](const Procedure::Arguments&) {
       VORB2_INIT(nullptr, nullptr);
       return std::string();
     }}};
const Listed kKill{{.name = "VORB2:KILL", .title = "Cierre de la biblioteca"}};

}  // namespace

void VORB2_INIT(ErrorClass* errors, INIClass* settings) {
  if (std::exchange(start_done, true)) return;
  if (errors) ActiveErrorManager = errors;
  if (settings) ActiveIniManager = settings;
}

// GRUV, KW77 and the lookup libraries are part of this platform, and need no starting or stopping of their own.
void VORB2_KILL() {}

}  // namespace talverin
