#pragma once

#include "platform/runtime/application_objects.h"
#include "platform/runtime/procedure.h"

namespace talverin {

inline constexpr const char* kModuleName = "VORB2";

/// The host's, where it handed them to VORB2:INIT; otherwise the library's own.
extern ErrorClass* ActiveErrorManager;
extern INIClass* ActiveIniManager;

/// The headings of the host's menu.
namespace family {
inline constexpr const char* kBalances = "Balances";
inline constexpr const char* kJournal = "Diarios y comprobantes";
inline constexpr const char* kLedgers = "Auxiliares";
inline constexpr const char* kIncome = "Estados de resultados";
inline constexpr const char* kThirdParty = "Saldos por tercero";
inline constexpr const char* kCatalogues = "Catálogos";
}  // namespace family

extern "C" {
/// Either object may be null. Each of the two works once; further calls do nothing.
void VORB2_INIT(ErrorClass* errors, INIClass* settings);
void VORB2_KILL();
}

}  // namespace talverin
