#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace talverin {

/// Bytes kept on disk instead of in memory. The file loses its name as soon as it is made, so no other user can
/// open it and nothing is left behind, however the process ends. Every error is a Failure.
class ScratchFile {
 public:
  ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;
  ~ScratchFile();

  void Append(std::string_view bytes);
  void Read(std::uint64_t offset, void* into, std::size_t count) const;
  std::uint64_t size() const { return size_; }

  /// For a library that only reads files by name; it serves within this process alone.
  std::string path() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

 private:
  int descriptor_;
  std::uint64_t size_ = 0;
};

/// TMPDIR, or /tmp.
std::string TemporaryFolder();

}  // namespace talverin
