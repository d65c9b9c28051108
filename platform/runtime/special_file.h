#pragma once

#include <sys/types.h>

#include <string>

namespace talverin {

/// What a file that is no plain file is, as a message says it: "una tubería", "un socket", "un dispositivo" or
/// "una carpeta".
std::string KindOfFile(mode_t mode);

/// Throws a Failure that begins with `refusal` when the file is a pipe, a device or a socket, before anything
/// opens it: opening one may wait for a writer or a reader that never comes. A file that does not exist passes,
/// and so does a folder.
void RefuseSpecialFile(const std::string& file, const std::string& refusal);

}  // namespace talverin
