/*
 * Opens a file with xdg-open and turns what happens into a numeric answer. The file is checked
 * first, so that a missing or unreadable one is told apart without starting anything; then the
 * opener is spawned and watched for a short time.
 */
#include "platform/desktop/document_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <future>
#include <thread>

namespace talverin {
namespace {

constexpr int kFileNotFound = 2, kPathNotFound = 3, kAccessDenied = 5, kNoMemory = 8, kNoAssociation = 31,
              kOpened = 33;

// Some openers last as long as the viewer does, so one that has not failed by then has succeeded.
constexpr std::chrono::seconds kTimeToFail(1);

// Answers 0 or an error number, which posix_spawnp returns instead of setting errno. The file
// comes by value because the argument array needs writable characters.
int Spawn(std::string file, pid_t& opener) {
  std::string program = "xdg-open";
  char* const arguments[] = {program.data(), file.data(), nullptr};
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  const int error = posix_spawnp(&opener, program.c_str(), &streams, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&streams);
  return error;
}

// The thread outlives the wait, so an opener that lasts longer is still reaped when it ends. A
// packaged task is used because the future of std::async would block here until then. An exit code
// of 2 gives kFileNotFound; any other failure, a signal included, gives kNoAssociation.
int OutcomeOf(pid_t opener) {
  constexpr int kOpenerFoundNoFile = 2;
  std::packaged_task wait([opener] {
    int status = 0;
    waitpid(opener, &status, 0);
    if (status == 0) return kOpened;
    return WEXITSTATUS(status) == kOpenerFoundNoFile ? kFileNotFound : kNoAssociation;
  });
  std::future<int> outcome = wait.get_future();
  std::thread(std::move(wait)).detach();
  return outcome.wait_for(kTimeToFail) == std::future_status::ready ? outcome.get() : kOpened;
}

}  // namespace

int OpenWithDesktop(const std::string& file) {
  // A whole path can pass neither for an option nor for a web address.
  std::error_code ignored;
  const std::filesystem::path path = std::filesystem::absolute(file, ignored);
  if (access(path.c_str(), R_OK) != 0) {
    // errno must be read before any other call can change it.
    if (errno == EACCES) return kAccessDenied;
    return file.empty() || std::filesystem::is_directory(path.parent_path(), ignored) ? kFileNotFound
                                                                                      : kPathNotFound;
  }
  pid_t opener = 0;
  const int error = Spawn(path, opener);
  if (error != 0) return error == ENOMEM ? kNoMemory : kNoAssociation;
  return OutcomeOf(opener);
}

}  // namespace talverin
