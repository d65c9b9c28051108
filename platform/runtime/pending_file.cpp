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
#include "platform/runtime/folder_lock.h"
#include "platform/runtime/guarded_file.h"
#include "platform/runtime/hidden_sibling.h"
#include "platform/runtime/special_file.h"
#include "platform/runtime/text.h"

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

// A line break would split the line that names the file in an index.
void CheckPlainName(const std::string& name) {
  if (std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; })) {
    throw Failure("No se escribió " + Quotable(name) +
                  ": el nombre tiene un carácter de control; elija otro nombre");
  }
}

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
    if (written < 0) CheckInterrupt();
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

PendingFile::PendingFile(std::string name) : name_(std::move(name)) {
  CheckPlainName(name_);
  final_path_ = WithoutLinks(name_);
  CheckNotGuarded(name_);
  RemoveAbandonedSiblings(FolderOf(final_path_));
  // Renaming over a device or a pipe would replace it.
  RefuseSpecialFile(final_path_, "No se escribió " + name_);
  struct stat earlier {};
  const bool exists = stat(final_path_.c_str(), &earlier) == 0;
  errno = EISDIR;
  if (exists && (S_ISDIR(earlier.st_mode) || access(final_path_.c_str(), W_OK) != 0)) Fail();

  working_path_ = HiddenSibling(final_path_);
  descriptor_ = open(working_path_.c_str(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL,
                     exists ? earlier.st_mode & 0777 : 0666);
  if (descriptor_ < 0) Fail();
}

PendingFile::~PendingFile() {
  if (descriptor_ >= 0) close(descriptor_);
  if (!committed_) unlink(working_path_.c_str());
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

void PendingFile::Commit() { TakeName(/*completes_set=*/false); }

void PendingFile::CommitLast() { TakeName(/*completes_set=*/true); }

// The file is synced through a name, because a library may have written it through one of its own.
void PendingFile::TakeName(bool completes_set) {
  Close();
  if (!Sync(working_path_)) Fail();
  const PendingFileSet::Step file{name_, working_path_, final_path_, completes_set, {}};
  if (open_set) {
    open_set->steps_.push_back(file);
  } else {
    PendingFileSet::TakeSteps({file});
  }
  committed_ = true;
}

void PendingFile::Fail() const { FailToWrite(name_); }

// Each file is on the disk before it replaces the earlier one, and the folder holds the new names before the
// run says that it is done.
void PendingFileSet::TakeSteps(const std::vector<Step>& steps) {
  std::set<std::string> folders;
  for (const Step& step : steps) folders.insert(FolderOf(step.final_path));
  const FolderLocks others_wait(folders);
  for (const Step& step : InOrderOfTaking(steps)) {
    if (step.working_path.empty()) {
      if (unlink(step.final_path.c_str()) != 0 && errno != ENOENT)
        throw SystemFailure("No se pudo borrar " + step.name);
    } else if (std::rename(step.working_path.c_str(), step.final_path.c_str()) != 0) {
      FailToWrite(step.name);
    }
  }
  for (const std::string& folder : folders) {
    if (!Sync(folder, O_DIRECTORY)) FailToWrite(folder);
  }
}

// The searches look at the folder as the earlier runs left it, and at the files given before them. What they
// find goes last, but for a file that a later one of the set replaces anyway.
std::vector<PendingFileSet::Step> PendingFileSet::InOrderOfTaking(const std::vector<Step>& steps) {
  std::vector<Step> named, removed;
  std::vector<std::size_t> named_before_removal;
  for (const Step& step : steps) {
    if (!step.find) {
      named.push_back(step);
      continue;
    }
    const NameTaken taken = [&](const std::string& name) {
      const std::string path = WithoutLinks(name);
      std::error_code unreadable;
      return std::filesystem::exists(path, unreadable) ||
             std::ranges::any_of(named, [&](const Step& file) { return file.final_path == path; });
    };
    for (const std::string& name : step.find(taken)) {
      CheckNotGuarded(name);
      removed.push_back({name, "", WithoutLinks(name)});
      named_before_removal.push_back(named.size());
    }
  }
  std::vector<Step> ordered = named;
  std::ranges::stable_partition(ordered, [](const Step& file) { return !file.completes_set; });
  for (std::size_t at = 0; at < removed.size(); ++at) {
    const auto later = named.begin() + static_cast<std::ptrdiff_t>(named_before_removal[at]);
    const bool replaced = std::any_of(
        later, named.end(), [&](const Step& file) { return file.final_path == removed[at].final_path; });
    if (!replaced) ordered.push_back(removed[at]);
  }
  return ordered;
}

PendingFileSet::PendingFileSet() : outer_(open_set) { open_set = this; }

PendingFileSet::~PendingFileSet() {
  if (open_set == this) open_set = outer_;
  for (const Step& step : steps_) {
    if (!step.working_path.empty()) unlink(step.working_path.c_str());
  }
}

void PendingFileSet::RemoveWithCommit(const std::string& beside, EarlierFiles find) {
  steps_.push_back({beside, "", WithoutLinks(beside), false, std::move(find)});
}

// A file whose name was not taken is removed with the set, after a failure too.
void PendingFileSet::Commit() {
  open_set = outer_;
  if (outer_) {
    outer_->steps_.insert(outer_->steps_.end(), steps_.begin(), steps_.end());
    outer_->told_once_named_.insert(outer_->told_once_named_.end(), told_once_named_.begin(),
                                    told_once_named_.end());
    steps_.clear();
    told_once_named_.clear();
    return;
  }
  TakeSteps(steps_);
  steps_.clear();
  for (const auto& tell : std::exchange(told_once_named_, {})) tell();
}

void OnceNamed(std::function<void()> tell) {
  if (!open_set) return tell();
  open_set->told_once_named_.push_back(std::move(tell));
}

}  // namespace talverin
