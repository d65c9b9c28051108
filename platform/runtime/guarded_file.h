#pragma once

#include <string>

namespace talverin {

/// Keeps the books out of every output while it lives: no output may replace or remove the file, the journal
/// and shared-memory files that the database keeps beside it, or a link to any of them.
class GuardedFile {
 public:
  explicit GuardedFile(const std::string& file);
  GuardedFile(const GuardedFile&) = delete;
  GuardedFile& operator=(const GuardedFile&) = delete;
  ~GuardedFile();

 private:
  std::string path_;
};

/// Throws a Failure that names the output and the books when the file is one of those guarded, by what it is
/// rather than by how it is spelled.
void CheckNotGuarded(const std::string& output);

}  // namespace talverin
