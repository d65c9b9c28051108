#include "platform/data/drivers/sqlite_reading.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/data/database.h"
#include "platform/runtime/special_file.h"

namespace talverin::sqlite {
namespace {

constexpr const char* kOrAskForWriting = ", o pida permiso para escribir en ellos y en su carpeta";

bool Exists(const std::string& file) { return access(file.c_str(), F_OK) == 0; }

// A pipe or a device would keep SQLite waiting for as long as nobody writes to it.
bool IsReadablePlainFile(const std::string& file) {
  struct stat found {};
  return stat(file.c_str(), &found) == 0 && S_ISREG(found.st_mode) && access(file.c_str(), R_OK) == 0;
}

bool CanWriteBeside(const std::string& file) {
  const std::string folder = std::filesystem::path(file).parent_path().string();
  return access(file.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

// As the file's header says; a header that cannot be read is left for SQLite to refuse.
bool HasWriteAheadLog(const std::string& file) {
  constexpr std::streamoff kWriteVersion = 18;
  std::ifstream books(file, std::ios::binary);
  books.seekg(kWriteVersion);
  return books.get() != 1;
}

[[noreturn]] void RefuseInUse(const std::string& why) { throw DatabaseError(why, std::string(kInUse)); }

// A writer who opened them by another of their names keeps its log beside that name, where this reader would
// not see it, and would read the file alone as though nobody had them open.
void RefuseOtherNames(const std::string& file) {
  struct stat found {};
  if (stat(file.c_str(), &found) != 0 || found.st_nlink <= 1) return;
  RefuseInUse("tienen " + std::to_string(found.st_nlink) +
              " nombres (enlaces duros), y esta cuenta, que no puede escribir en ellos ni en su carpeta, no "
              "puede saber si otro programa registra en ellos por otro nombre. Deje a los libros un solo "
              "nombre" +
              kOrAskForWriting);
}

// For a reader who may not write beside books kept with a log. While the lock of `alone` is held, a writer who
// closes the books cannot remove its log and the log's index, and none can turn them back to a rollback
// journal.
ReadConnection ConnectReadOnlyToLog(const std::string& file) {
  Connection alone(file, Connection::Access::ReadFrozen);
  alone.HoldSharedLock();
  if (!HasLog(file)) {
    if (!Exists(file + "-journal")) return {std::move(alone), Sharing::FileAlone};
    RefuseInUse("otro programa cambia su modo de registro, o lo dejó a medias (" + file +
                "-journal). Vuelva a intentarlo cuando quien registra en ellos los abra y los cierre" +
                kOrAskForWriting);
  }
  // SQLite reads the log soundly through an index that it cannot write to, whether or not its writer is still
  // there. Without the index it would try to make one.
  if (!IsReadablePlainFile(file + "-wal") || !IsReadablePlainFile(file + "-shm")) {
    RefuseInUse("otro programa lleva en " + file +
                "-wal un registro de lo que asentó en ellos, y esta cuenta, "
                "que no puede escribir en ellos ni en su carpeta, no puede leerlo junto con su índice " +
                file +
                "-shm (falta uno de los dos, o no tiene permiso para leerlo). Vuelva a intentarlo cuando quien "
                "registra en ellos los abra y los cierre" +
                kOrAskForWriting);
  }
  Connection through_log(file, Connection::Access::Read);
  // Its own lock on the books, which it keeps while it is open, is taken before the first one is let go.
  through_log.Execute("SELECT COUNT(*) FROM sqlite_schema");
  return {std::move(through_log), Sharing::ThroughTheLog};
}

}  // namespace

std::string RealFileOf(const std::string& name, const std::string& refusal) {
  const std::unique_ptr<char, decltype(&std::free)> real(realpath(name.c_str(), nullptr), &std::free);
  struct stat found {};
  if (!real || stat(real.get(), &found) != 0) throw SystemFailure(refusal);
  if (!S_ISREG(found.st_mode)) throw Failure(refusal + ": es " + KindOfFile(found.st_mode) + ", no un archivo");
  if (access(real.get(), R_OK) != 0) throw SystemFailure(refusal);
  return real.get();
}

bool HasLog(const std::string& real_file) { return Exists(real_file + "-wal"); }

ReadConnection ConnectToRead(const std::string& file) {
  if (CanWriteBeside(file)) {
    Connection shared(file, Connection::Access::Write);
    shared.Execute("PRAGMA query_only = 1");
    return {std::move(shared), Sharing::AsAnyProgram};
  }
  RefuseOtherNames(file);
  if (!HasWriteAheadLog(file)) return {Connection(file, Connection::Access::Read), Sharing::AsAnyProgram};
  return ConnectReadOnlyToLog(file);
}

}  // namespace talverin::sqlite
