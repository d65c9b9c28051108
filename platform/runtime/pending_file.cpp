#include "platform/runtime/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/runtime/failure.h"
#include "platform/runtime/guarded_file.h"
#include "platform/runtime/hidden_sibling.h"

namespace talverin {
namespace {

constexpr std::size_t kBufferSize = 1 << 16;

PendingFileSet* open_set = nullptr;

std::string WithoutLinks(const std::string& name) {
  std::error_code missing;
  const std::filesystem::path target = std::filesystem::canonical(name, missing);
  return missing ? name : target.string();
}

std::string FolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder;
}

[[noreturn]] void FailToWrite(const std::string& name) { throw SystemFailure("No se pudo escribir " + name); }

// A file system that cannot sync a folder says so, and a folder that we may only write cannot be opened to
// sync; neither loses anything by it.
bool Sync(const std::string& path, int flags = 0) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | flags);
  if (descriptor < 0) return (flags & O_DIRECTORY) && errno == EACCES;
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  const int reason = errno;
  close(descriptor);
  errno = reason;
  return synced;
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
  CheckNotGuarded(name_);
  RemoveAbandonedSiblings(FolderOf(final_path_));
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

// The file is synced through a name, because a library may have written it through one of its own.
void PendingFile::Commit() {
  Close();
  if (!IsWrittenInPlace()) {
    if (!Sync(working_path_)) Fail();
    const PendingFileSet::Waiting file{name_, working_path_, final_path_};
    if (open_set) {
      open_set->waiting_.push_back(file);
    } else {
      PendingFileSet::TakeNames({file}, {});
    }
  }
  committed_ = true;
}

void PendingFile::Fail() const { FailToWrite(name_); }

// Each file is on the disk before it replaces the earlier one, and the folder holds the new names before the
// run says that it is done.
void PendingFileSet::TakeNames(const std::vector<Waiting>& files, const std::vector<std::string>& replaced) {
  std::set<std::string> folders;
  for (const Waiting& file : files) {
    if (std::rename(file.working_path.c_str(), file.final_path.c_str()) != 0) FailToWrite(file.name);
    folders.insert(FolderOf(file.final_path));
  }
  for (const std::string& name : replaced) {
    if (unlink(name.c_str()) != 0 && errno != ENOENT) throw SystemFailure("No se pudo borrar " + name);
    folders.insert(FolderOf(name));
  }
  for (const std::string& folder : folders) {
    if (!Sync(folder, O_DIRECTORY)) FailToWrite(folder);
  }
}

PendingFileSet::PendingFileSet() : outer_(open_set) { open_set = this; }

PendingFileSet::~PendingFileSet() {
  if (open_set == this) open_set = outer_;
  for (const Waiting& file : waiting_) unlink(file.working_path.c_str());
}

void PendingFileSet::RemoveWithCommit(const std::string& name) {
  CheckNotGuarded(name);
  replaced_.push_back(name);
}

void PendingFileSet::Commit() {
  open_set = outer_;
  if (outer_) {
    outer_->waiting_.insert(outer_->waiting_.end(), waiting_.begin(), waiting_.end());
    outer_->replaced_.insert(outer_->replaced_.end(), replaced_.begin(), replaced_.end());
  } else {
    TakeNames(waiting_, replaced_);
  }
  waiting_.clear();
  replaced_.clear();
}

}  // namespace talverin
