/*
 * Runs shell commands for the tests in temporary folders and hands back their status and both
 * output streams, and builds the shell text that signals a running command and watches it end.
 */
#include "tests/support/program.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/failure.h"
#include "platform/runtime/scratch_file.h"

namespace talverin::test {

Folder::Folder() : path_(TemporaryFolder() + "/talverin-test-XXXXXX") {
  // mkdtemp writes the final name over the X's in place, so path_ is the real folder from here on.
  if (!mkdtemp(path_.data())) throw SystemFailure(path_);
}

Folder::~Folder() { std::filesystem::remove_all(path_); }

Lines Folder::Files() const {
  Lines names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

Outcome Shell(const std::string& command, const Folder& folder) {
  // The sanitizers' own status is 1, which would pass for one of our refusals.
  const std::string environment =
      "export PATH='" BUILD_FOLDER
      "':\"$PATH\" SOURCE_DATE_EPOCH=1736949909 "
      "ASAN_OPTIONS=\"$ASAN_OPTIONS:exitcode=99:detect_stack_use_after_return=1\" UBSAN_OPTIONS=exitcode=99";
  // A folder apart from the command's own, so that Files() on that one does not list the captured
  // streams.
  const Folder streams;
  // The newline before the parenthesis lets a command end in a comment or a here-document.
  const int status = std::system(("cd '" + folder.path() + "' && " + environment + " && (" + command +
                                  "\n) >'" + streams / "out" + "' 2>'" + streams / "errors" + "'")
                                     .c_str());
  // A shell that a signal ended has no exit status and gives -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileContents(streams / "out"),
          FileContents(streams / "errors")};
}

const char* const kEndsSoonAfterTheSignal =
    "for i in $(seq 40); do kill -0 $report 2>/dev/null || break; sleep 0.05; done\n"
    "kill -0 $report 2>/dev/null && echo sigue\n";

std::string SignalOnceItWaits(const std::string& run, const std::string& waiting, const std::string& signal) {
  // The second condition ends the wait when the run dies early, which would otherwise loop
  // forever.
  return run + " & report=$!\nuntil " + waiting +
         " || ! kill -0 $report 2>/dev/null; do sleep 0.05; done\nkill -" + signal + " $report\n" +
         kEndsSoonAfterTheSignal;
}

std::string FileContents(const std::string& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

std::string SampleBooksFile() { return BUILD_FOLDER "/tests/sample.db"; }

}  // namespace talverin::test
