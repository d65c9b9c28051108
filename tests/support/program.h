#pragma once

#include <string>
#include <vector>

namespace talverin::test {

using Lines = std::vector<std::string>;

/// A new folder, removed with this object.
class Folder {
 public:
  Folder();
  Folder(const Folder&) = delete;
  ~Folder();

  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }
  Lines Files() const;

 private:
  std::string path_;
};

struct Outcome {
  int status = 0;
  std::string out, errors;
};

/// Runs a shell command in the folder, with the built `talverin` on the path and the clock at 2025-01-15
/// 14:05:09.
Outcome Shell(const std::string& command, const Folder& folder);

/// For a command that has signalled the run it started as $report: gives it two seconds to end, and prints
/// "sigue" if it did not.
extern const char* const kEndsSoonAfterTheSignal;

/// Starts `run` as $report, waits until the shell condition `waiting` holds or the run has ended, sends it
/// SIG`signal`, and gives it two seconds to end, as kEndsSoonAfterTheSignal.
std::string SignalOnceItWaits(const std::string& run, const std::string& waiting, const std::string& signal);

/// Empty when there is no such file.
std::string FileContents(const std::string& file);

/// What `talverin demo` made when the tests were built. Nothing may write to it.
std::string SampleBooksFile();

}  // namespace talverin::test
