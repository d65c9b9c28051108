/*
 * Keeps bytes in an unnamed temporary file that lasts as long as its descriptor; Append adds at
 * the end and Read fetches from any offset.
 */
#include "platform/runtime/scratch_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/runtime/failure.h"
#include "platform/runtime/pending_file.h"

namespace talverin {
namespace {

[[noreturn]] void Fail() { throw SystemFailure("No se pudo usar la carpeta temporal " + TemporaryFolder()); }

}  // namespace

std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset.
  return folder && *folder ? folder : "/tmp";
}

ScratchFile::ScratchFile() {
  std::string name = TemporaryFolder() + "/talverin-XXXXXX";
  // Writes the final name over the X's, so `name` must be modifiable.
  descriptor_ = mkostemp(name.data(), O_CLOEXEC);
  if (descriptor_ < 0) Fail();
  unlink(name.c_str());
}

ScratchFile::~ScratchFile() { close(descriptor_); }

void ScratchFile::Append(std::string_view bytes) {
  if (!WriteAll(descriptor_, bytes)) Fail();
  size_ += bytes.size();
}

void ScratchFile::Read(std::uint64_t offset, void* into, std::size_t count) const {
  // A short read, as when the range passes the end, is a failure too.
  if (count > 0 && pread(descriptor_, into, count, static_cast<off_t>(offset)) != static_cast<ssize_t>(count)) {
    Fail();
  }
}

}  // namespace talverin
