#pragma once

#include <string>

#include "platform/runtime/devices.h"

namespace talverin {

/// Stamps every page. For "MetaFile" and "Email" it then writes the numbered page images and their index, which
/// starts with the frame line, telling each image to `on_page`, and for "Email" mails them. Answers what to
/// tell the user about the letter, if there was one.
std::string CountPagesAndMail(PageSpool& pages, const std::string& frame_line, const PageProgress& on_page);

}  // namespace talverin
