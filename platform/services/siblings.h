#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/application_objects.h"

/// GRUV, KW77 and the lookup libraries are all part of this platform and need no preparing, so starting and
/// stopping one comes down to noting it.
namespace talverin {

struct SiblingCall {
  bool operator==(const SiblingCall&) const = default;

  std::string procedure;  ///< "GRUV:INIT", "KW77:KILL".
  ErrorClass* errors = nullptr;
  INIClass* settings = nullptr;
};

void InitSibling(std::string_view library, ErrorClass* errors, INIClass* settings);
void KillSibling(std::string_view library);

/// The starts and stops so far, in order.
const std::vector<SiblingCall>& SiblingCalls();

}  // namespace talverin
