#pragma once

#include <string>

#include "platform/runtime/page_spool.h"

namespace talverin {

/// Stamps every page. For "MetaFile" and "Email" it then writes the numbered page images and their index, which
/// starts with the frame line, and for "Email" mails them.
void CountPagesAndMail(PageSpool& pages, const std::string& frame_line);

}  // namespace talverin
