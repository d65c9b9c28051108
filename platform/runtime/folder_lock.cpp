#include "platform/runtime/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <map>
#include <thread>

#include "platform/runtime/failure.h"

namespace talverin {
namespace {

constexpr auto kLongestWait = std::chrono::seconds(5);
constexpr auto kBetweenTries = std::chrono::milliseconds(20);

// Tries again and again rather than waiting in flock, where a signal that came just before the call would be
// missed.
void Lock(int descriptor, const std::string& folder) {
  const auto given_up = std::chrono::steady_clock::now() + kLongestWait;
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    CheckInterrupt();
    if (std::chrono::steady_clock::now() > given_up) {
      throw Failure("Otro programa está guardando archivos en " + folder + "; vuelva a intentarlo");
    }
    std::this_thread::sleep_for(kBetweenTries);
  }
}

}  // namespace

// Each folder once, however it is named, and in the order of what it is, so that two runs that lock the same
// folders never wait for each other.
FolderLocks::FolderLocks(const std::set<std::string>& folders) {
  std::map<std::pair<dev_t, ino_t>, std::string> by_identity;
  for (const std::string& folder : folders) {
    struct stat found {};
    if (stat(folder.c_str(), &found) == 0) by_identity.emplace(std::pair(found.st_dev, found.st_ino), folder);
  }
  try {
    for (const auto& [identity, folder] : by_identity) {
      const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (descriptor < 0) continue;
      descriptors_.push_back(descriptor);
      Lock(descriptor, folder);
    }
  } catch (...) {
    Unlock();
    throw;
  }
}

FolderLocks::~FolderLocks() { Unlock(); }

void FolderLocks::Unlock() {
  for (const int descriptor : descriptors_) close(descriptor);
}

}  // namespace talverin
