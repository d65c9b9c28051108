/*
 * Gives a run one document in a fresh temporary folder, which Clear replaces and the destructor
 * removes if nothing was written.
 */
#include "platform/data/result_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/runtime/failure.h"
#include "platform/runtime/scratch_file.h"

namespace talverin {

ResultFile rru;

ResultFile::~ResultFile() {
  if (size() == 0) Remove();
}

void ResultFile::Clear() {
  Remove();
  std::string folder = TemporaryFolder() + "/talverin-XXXXXX";
  if (!mkdtemp(folder.data())) throw SystemFailure("No se pudo usar la carpeta temporal " + TemporaryFolder());
  name_ = folder + "/RRU.txt";
  if (!std::ofstream(name_)) throw SystemFailure("No se pudo crear " + name_);
}

std::uintmax_t ResultFile::size() const {
  std::error_code missing;
  const std::uintmax_t bytes = std::filesystem::file_size(name_, missing);
  return missing ? 0 : bytes;
}

void ResultFile::Remove() const {
  std::error_code already_gone;
  std::filesystem::remove(name_, already_gone);
  // The folder goes only if it is empty. Errors are ignored in both removals, so this also works
  // before the first Clear, when there is no name yet.
  std::filesystem::remove(std::filesystem::path(name_).parent_path(), already_gone);
}

}  // namespace talverin
