#pragma once

#include "platform/runtime/application_objects.h"
#include "platform/runtime/procedure.h"

namespace talverin {

inline constexpr const char* kModuleName = "VORB2";

/// The host's, where it handed them to VORB2:INIT; otherwise the library's own.
extern ErrorClass* ActiveErrorManager;
extern INIClass* ActiveIniManager;

extern "C" {
/// Either object may be null. The first call takes them; further calls do nothing.
void VORB2_INIT(ErrorClass* errors, INIClass* settings);
void VORB2_KILL();
}

}  // namespace talverin
