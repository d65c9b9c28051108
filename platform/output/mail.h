#pragma once

#include "platform/runtime/devices.h"

namespace talverin {

/// Sends the letter through the server of the settings, or else saves it beside its index. Answers which.
std::string MailLetter(const Letter& letter);

}  // namespace talverin
