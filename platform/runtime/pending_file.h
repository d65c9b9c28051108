#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace talverin {

using ByteSink = std::function<void(std::string_view)>;

/// An output file that takes its name only once it is complete and on the disk. Until Commit the bytes go to a
/// hidden file beside it, which the destructor removes, so an earlier file of that name survives any failure;
/// one that a killed run left is removed by the next that writes into the folder. The books are never an
/// output. Every error is a Failure that names the file.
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
  /// Once closed, the file may be read there until it takes its name.
  const std::string& working_path() const { return working_path_; }

  /// Ends the writing, so that many files can wait for their Commit without holding a descriptor each.
  void Close();
  /// The file takes its name now, or with the others of the PendingFileSet that is open.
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

/// The files of one run, which take their names together. While a set is open, each file committed waits for
/// the set's Commit, and none takes its name if the set is destroyed first. A set opened within another hands
/// its files on to that one. Files take their names, and earlier ones go, in the order in which they were
/// given.
class PendingFileSet {
 public:
  PendingFileSet();
  PendingFileSet(const PendingFileSet&) = delete;
  PendingFileSet& operator=(const PendingFileSet&) = delete;
  ~PendingFileSet();

  /// An earlier file that the files given so far replace, such as a page image of a longer run.
  void RemoveWithCommit(const std::string& name);
  /// Whether a file of this set, or of one that it is within, takes this name.
  bool Holds(const std::string& name) const;
  void Commit();

 private:
  friend class PendingFile;
  /// A file that takes its name, or with no working path, one that goes.
  struct Step {
    std::string name, working_path, final_path;
  };
  static void TakeSteps(const std::vector<Step>& steps);

  PendingFileSet* const outer_;
  std::vector<Step> steps_;
};

/// Writes everything, through short writes and signals. False leaves the reason in `errno`.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace talverin
