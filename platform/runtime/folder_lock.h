#pragma once

#include <set>
#include <string>
#include <vector>

namespace talverin {

/// Keeps other runs from taking names in these folders while it lives, so that the files that one run names
/// there are one run's set. It waits for another run's renames, five seconds at most and never past an
/// interrupt, and then refuses in words. A folder that cannot be locked, as on a file system that has no locks,
/// is written as any program would.
class FolderLocks {
 public:
  explicit FolderLocks(const std::set<std::string>& folders);
  FolderLocks(const FolderLocks&) = delete;
  FolderLocks& operator=(const FolderLocks&) = delete;
  ~FolderLocks();

 private:
  void Unlock();

  std::vector<int> descriptors_;
};

}  // namespace talverin
