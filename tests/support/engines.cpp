/*
 * Gives tests on either engine an address for books of their own, and changes books by raw SQL.
 */
#include "tests/support/engines.h"

#include <unistd.h>

#include "platform/data/drivers/books.h"

namespace talverin::test {

std::string EngineName(const testing::TestParamInfo<Engine>& info) {
  return info.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

std::string NewAddress(Engine engine, const Folder& folder) {
  static int count = 0;
  // The process number parts test programs that run at once, the count parts calls within one:
  // libros_4711_1, then libros_4711_2.
  const std::string name = "libros_" + std::to_string(getpid()) + "_" + std::to_string(++count);
  return engine == Engine::SQLite ? folder / name : "postgresql:///" + name;
}

void Change(const std::string& address, const Lines& statements) {
  const std::unique_ptr<Transaction> transaction = BeginTransactionOn(address);
  for (const std::string& statement : statements) transaction->Execute(Sql::Trusted(statement));
  transaction->Commit();
}

}  // namespace talverin::test
