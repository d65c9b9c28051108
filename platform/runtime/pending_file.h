#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace talverin {

using ByteSink = std::function<void(std::string_view)>;

/// An output file that takes its name only once it is complete. Until Commit the bytes go to a hidden file
/// beside it, which the destructor removes, so an earlier file of that name survives any failure. Every error
/// is a Failure that names the file.
class PendingFile {
 public:
  explicit PendingFile(std::string name);
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;
  ~PendingFile();

  void Write(std::string_view bytes);
  ByteSink sink() {
    return [this](std::string_view bytes) { Write(bytes); };
  }

  const std::string& name() const { return name_; }

  /// For a library that insists on opening the file itself; it must have closed it before Close or Commit.
  /// Once closed, the file may be read there until Commit.
  const std::string& working_path() const { return working_path_; }

  /// Ends the writing, so that many files can wait for their Commit without holding a descriptor each.
  void Close();
  void Commit();

  /// Reports that the file could not be written, for the reason that `errno` holds.
  [[noreturn]] void Fail() const;
  bool IsWrittenInPlace() const { return working_path_ == final_path_; }

 private:
  void Flush();

  std::string name_;
  std::string final_path_;
  std::string working_path_;
  std::string buffer_;
  int descriptor_ = -1;
  bool committed_ = false;
};

/// Writes everything, through short writes and signals. False leaves the reason in `errno`.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace talverin
