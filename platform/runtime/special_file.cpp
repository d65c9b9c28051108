/*
 * Tells pipes, sockets and devices from plain files by the mode that stat reports, without opening
 * them.
 */
#include "platform/runtime/special_file.h"

#include <sys/stat.h>

#include "platform/runtime/failure.h"

namespace talverin {

std::string KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "una carpeta";
  if (S_ISFIFO(mode)) return "una tubería";
  if (S_ISSOCK(mode)) return "un socket";
  return "un dispositivo";
}

void RefuseSpecialFile(const std::string& file, const std::string& refusal) {
  struct stat found {};
  // Whatever error stat gives, the path passes. A link is followed, so one to a pipe is refused.
  if (stat(file.c_str(), &found) != 0 || S_ISREG(found.st_mode) || S_ISDIR(found.st_mode)) return;
  throw Failure(refusal + ": es " + KindOfFile(found.st_mode) + ", no un archivo");
}

}  // namespace talverin
