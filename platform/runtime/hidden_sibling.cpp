#include "platform/runtime/hidden_sibling.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <filesystem>
#include <set>

namespace talverin {
namespace {

// Libraries that write a file through a name of their own add to the hidden name; SQLite does too.
const std::string& OwnPrefix() {
  static const std::string prefix = [] {
    char host[HOST_NAME_MAX + 1] = {};
    gethostname(host, HOST_NAME_MAX);
    return ".talverin-" + std::string(host) + "-";
  }();
  return prefix;
}

bool IsRunning(pid_t process) { return kill(process, 0) == 0 || errno == EPERM; }

// Files of other machines stay: a process there may still be writing them.
bool IsAbandoned(const std::string& name) {
  if (!name.starts_with(OwnPrefix())) return false;
  const char* digits = name.data() + OwnPrefix().size();
  pid_t process = 0;
  const auto [end, error] = std::from_chars(digits, name.data() + name.size(), process);
  return error == std::errc() && *end == '-' && process > 0 && !IsRunning(process);
}

}  // namespace

std::string HiddenSibling(const std::string& file) {
  static int count = 0;
  const std::filesystem::path path(file);
  return path.parent_path() / (OwnPrefix() + std::to_string(getpid()) + "-" + std::to_string(++count));
}

void RemoveAbandonedSiblings(const std::string& folder) {
  static std::set<std::string> looked_at;
  if (!looked_at.insert(folder).second) return;
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, unreadable)) {
    if (IsAbandoned(entry.path().filename())) unlink(entry.path().c_str());
  }
}

}  // namespace talverin
