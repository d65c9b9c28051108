/*
 * Notes each library's start and stop in one list that only grows; a stop carries neither error
 * nor settings object.
 */
#include "platform/services/siblings.h"

namespace talverin {
namespace {

std::vector<SiblingCall> calls;

}  // namespace

void InitSibling(std::string_view library, ErrorClass* errors, INIClass* settings) {
  calls.push_back({std::string(library) + ":INIT", errors, settings});
}

void KillSibling(std::string_view library) { calls.push_back({std::string(library) + ":KILL"}); }

const std::vector<SiblingCall>& SiblingCalls() { return calls; }

}  // namespace talverin
