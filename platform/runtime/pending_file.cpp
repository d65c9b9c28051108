#include "platform/runtime/pending_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    const PendingFileSet::Step file{name_, working_path_, final_path_};
    if (open_set) {
      open_set->steps_.push_back(file);
    } else {
      PendingFileSet::TakeSteps({file});
    }
  }
  committed_ = true;
}

void PendingFile::Fail() const { FailToWrite(name_); }

// Each file is on the disk before it replaces the earlier one, and the folder holds the new names before the
// run says that it is done.
void PendingFileSet::TakeSteps(const std::vector<Step>& steps) {
  std::set<std::string> folders;
  for (const Step& step : steps) {
    if (step.working_path.empty()) {
      if (unlink(step.final_path.c_str()) != 0 && errno != ENOENT)
        throw SystemFailure("No se pudo borrar " + step.name);
    } else if (std::rename(step.working_path.c_str(), step.final_path.c_str()) != 0) {
      FailToWrite(step.name);
    }
    folders.insert(FolderOf(step.final_path));
  }
  for (const std::string& folder : folders) {
    if (!Sync(folder, O_DIRECTORY)) FailToWrite(folder);
  }
}

PendingFileSet::PendingFileSet() : outer_(open_set) { open_set = this; }

PendingFileSet::~PendingFileSet() {
  if (open_set == this) open_set = outer_;
  for (const Step& step : steps_) {
    if (!step.working_path.empty()) unlink(step.working_path.c_str());
  }
}

void PendingFileSet::RemoveWithCommit(const std::string& name) {
  CheckNotGuarded(name);
  steps_.push_back({name, "", WithoutLinks(name)});
}

bool PendingFileSet::Holds(const std::string& name) const {
  const std::string path = WithoutLinks(name);
  const bool held = std::ranges::any_of(
      steps_, [&](const Step& step) { return !step.working_path.empty() && step.final_path == path; });
  return held || (outer_ && outer_->Holds(name));
}

void PendingFileSet::Commit() {
  open_set = outer_;
  if (outer_) {
    outer_->steps_.insert(outer_->steps_.end(), steps_.begin(), steps_.end());
  } else {
    TakeSteps(steps_);
  }
  steps_.clear();
}

}  // namespace talverin
