/*
 * Points standard error at /dev/null and later back at a saved duplicate, flushing before each
 * switch so that buffered text goes where it was bound when written.
 */
#include "platform/output/silenced_errors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace talverin {

SilencedErrors::SilencedErrors() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
  if (saved_ < 0) return;
  std::fflush(stderr);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (nowhere < 0) return;
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);
}

SilencedErrors::~SilencedErrors() {
  if (saved_ < 0) return;
  std::fflush(stderr);
  dup2(saved_, STDERR_FILENO);
  close(saved_);
}

}  // namespace talverin
