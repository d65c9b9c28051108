#include "platform/runtime/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/runtime/failure.h"

namespace talverin {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

std::string HiddenSibling(const std::filesystem::path& file) {
  static int count = 0;
  return file.parent_path() / (".talverin-" + std::to_string(getpid()) + "-" + std::to_string(++count));
}

std::string WithoutLinks(const std::string& name) {
  std::error_code missing;
  const std::filesystem::path target = std::filesystem::canonical(name, missing);
  return missing ? name : target.string();
}

}  // namespace

bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

PendingFile::PendingFile(std::string name) : name_(std::move(name)), final_path_(WithoutLinks(name_)) {
  struct stat earlier {};
  const bool exists = stat(final_path_.c_str(), &earlier) == 0;
  if (exists && access(final_path_.c_str(), W_OK) != 0) Fail();

  // Renaming over a device or a pipe would replace it.
  const bool special = exists && !S_ISREG(earlier.st_mode);
  working_path_ = special ? final_path_ : HiddenSibling(final_path_);
  descriptor_ = open(working_path_.c_str(), O_WRONLY | O_CLOEXEC | (special ? 0 : O_CREAT | O_EXCL),
                     exists ? earlier.st_mode & 0777 : 0666);
  if (descriptor_ < 0) Fail();
}

PendingFile::~PendingFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!committed_ && !IsWrittenInPlace()) unlink(working_path_.c_str());
}

void PendingFile::Write(std::string_view bytes) {
  buffer_ += bytes;
  if (buffer_.size() >= kBufferSize) Flush();
}

void PendingFile::Flush() {
  CheckInterrupt();
  if (!WriteAll(descriptor_, buffer_)) Fail();
  buffer_.clear();
}

void PendingFile::Close() {
  if (descriptor_ < 0) return;
  Flush();
  buffer_.shrink_to_fit();
  if (close(std::exchange(descriptor_, -1)) != 0) Fail();
}

void PendingFile::Commit() {
  Close();
  if (!IsWrittenInPlace() && std::rename(working_path_.c_str(), final_path_.c_str()) != 0) Fail();
  committed_ = true;
}

void PendingFile::Fail() const { throw SystemFailure("No se pudo escribir " + name_); }

}  // namespace talverin
