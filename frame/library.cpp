#include "frame/library.h"

#include <utility>

#include "platform/data/globals.h"
#include "platform/services/siblings.h"

namespace talverin {

ErrorClass* ActiveErrorManager = nullptr;
INIClass* ActiveIniManager = nullptr;

namespace {

constexpr const char* kSiblings[] = {"GRUV", "KW77", "PLIX0", "PLIX1", "PLIXC", "DWEN0"};

ErrorClass LibraryErrorManager;
INIClass LibraryIniManager{"VORB2.INI"};
bool start_done = false;
bool stop_done = false;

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
  for (const char* sibling : kSiblings) InitSibling(sibling, errors, settings);
}

void VORB2_KILL() {
  if (std::exchange(stop_done, true)) return;
  for (const char* sibling : kSiblings) KillSibling(sibling);
}

}  // namespace talverin
