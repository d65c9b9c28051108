/*
 * Keeps a list of files that output must not overwrite, one entry for each living GuardedFile.
 * CheckNotGuarded compares an output with each listed file and its companions, by resolved path
 * and by identity on disk, and throws on a match. It has to run before the output is opened for
 * writing.
 */
#include "platform/runtime/guarded_file.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/runtime/failure.h"

namespace talverin {
namespace {

// Those that SQLite may keep beside the books, which do not exist while nobody writes.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

// One entry per guard, duplicates included, so a file guarded twice stays guarded until both
// guards are gone.
std::vector<std::string>& Guarded() {
  static std::vector<std::string> paths;
  return paths;
}

// A link is followed even where it leads nowhere yet, as to a journal that the next posting makes.
std::string Resolved(const std::string& file) {
  // Ends the walk when links form a circle.
  constexpr int kMostLinks = 40;
  std::filesystem::path path = std::filesystem::absolute(file);
  std::error_code unresolved;
  for (int link = 0; link < kMostLinks && std::filesystem::is_symlink(path, unresolved); ++link) {
    // A relative target is read from the link's own folder; an absolute one replaces the whole
    // path.
    path = path.parent_path() / std::filesystem::read_symlink(path, unresolved);
  }
  // Resolves the part that exists and keeps the rest, so a file not yet made still gets a
  // comparable path.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, unresolved);
  return unresolved ? path.lexically_normal().string() : resolved.string();
}

std::optional<struct stat> Identity(const std::string& file) {
  struct stat found {};
  if (stat(file.c_str(), &found) != 0) return std::nullopt;
  return found;
}

// The path settles it for files that do not exist yet; device and inode numbers also catch a hard
// link under another name.
bool IsSameFile(const std::string& path, const std::optional<struct stat>& output, const std::string& kept) {
  if (path == kept) return true;
  const std::optional<struct stat> identity = output ? Identity(kept) : std::nullopt;
  return identity && identity->st_dev == output->st_dev && identity->st_ino == output->st_ino;
}

}  // namespace

GuardedFile::GuardedFile(const std::string& file) : path_(Resolved(file)) { Guarded().push_back(path_); }

GuardedFile::~GuardedFile() { Guarded().erase(std::ranges::find(Guarded(), path_)); }

void CheckNotGuarded(const std::string& output) {
  const std::string path = Resolved(output);
  const std::optional<struct stat> identity = Identity(output);
  for (const std::string& books : Guarded()) {
    // The empty first companion stands for the books themselves.
    for (const char* companion : kCompanions) {
      if (IsSameFile(path, identity, books + companion)) {
        throw Failure("No se escribió " + output + ": es parte de los libros " + books + "; elija otro nombre");
      }
    }
  }
}

}  // namespace talverin
