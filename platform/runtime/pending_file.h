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
/// output, and neither is a pipe, a device or a socket, nor a name with a control character. Every error is a
/// Failure that names the file.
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
  /// The same for the file that says its set is whole, such as an index or a report's main file: it takes its
  /// name after the others of the set.
  void CommitLast();

  /// Reports that the file could not be written, for the reason that `errno` holds.
  [[noreturn]] void Fail() const;

 private:
  void Flush();
  void TakeName(bool completes_set);

  std::string name_;
  std::string final_path_;
  std::string working_path_;
  std::string buffer_;
  int descriptor_ = -1;
  bool committed_ = false;
};

/// Whether a file of this name is there, or will be once the files given before take their names.
using NameTaken = std::function<bool(const std::string&)>;
/// The earlier files that the files given so far replace, such as the page images of a longer run.
using EarlierFiles = std::function<std::vector<std::string>(const NameTaken&)>;

/// The files of one run, which take their names together. While a set is open, each file committed waits for
/// the set's Commit, and none takes its name if the set is destroyed first. A set opened within another hands
/// its files on to that one.
///
/// At the Commit, no other run takes names in the folders of the set: the earlier files that go are found
/// then, the files take their names in the order given, those committed last after the others, and then the
/// earlier files go.
class PendingFileSet {
 public:
  PendingFileSet();
  PendingFileSet(const PendingFileSet&) = delete;
  PendingFileSet& operator=(const PendingFileSet&) = delete;
  ~PendingFileSet();

  /// The files that `find` names at the Commit go with it, unless a file given later takes their name. They lie
  /// in the folder of `beside`.
  void RemoveWithCommit(const std::string& beside, EarlierFiles find);
  void Commit();

 private:
  friend class PendingFile;
  friend void OnceNamed(std::function<void()> tell);
  /// A file that takes its name, or with no working path, one that goes, or where `find` is set, the search for
  /// those that go.
  struct Step {
    std::string name, working_path, final_path;
    bool completes_set = false;
    EarlierFiles find;
  };
  static void TakeSteps(const std::vector<Step>& steps);
  static std::vector<Step> InOrderOfTaking(const std::vector<Step>& steps);

  PendingFileSet* const outer_;
  std::vector<Step> steps_;
  std::vector<std::function<void()>> told_once_named_;
};

/// Does `tell` once the files committed so far have their names: now, or after the Commit of the set that is
/// open, and never if that set is destroyed first. What says where a file went must wait for it.
void OnceNamed(std::function<void()> tell);

/// Writes everything, through short writes and signals. False leaves the reason in `errno`.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace talverin
