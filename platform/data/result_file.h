#pragma once

#include <cstdint>
#include <string>

namespace talverin {

/// Where a report's run can leave a document for the user. It lies in a temporary folder of its own that nobody
/// else can enter, and it outlives the program only if it holds something.
class ResultFile {
 public:
  ResultFile() = default;
  ResultFile(const ResultFile&) = delete;
  ResultFile& operator=(const ResultFile&) = delete;
  ~ResultFile();

  /// Replaces it with an empty file, under a new name. An error is a Failure.
  void Clear();

  std::uintmax_t size() const;  ///< 0 when the file is missing.
  const std::string& name() const { return name_; }

 private:
  void Remove() const;

  std::string name_;
};

extern ResultFile rru;

}  // namespace talverin
