#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/program.h"

namespace talverin::test {

enum class Engine { SQLite, PostgreSQL };

inline const auto kBothEngines = testing::Values(Engine::SQLite, Engine::PostgreSQL);
std::string EngineName(const testing::TestParamInfo<Engine>& info);

/// Where no books are yet: a file in the folder, or a database of the server that the environment names.
std::string NewAddress(Engine engine, const Folder& folder);

/// Runs each statement, all in one transaction.
void Change(const std::string& address, const Lines& statements);

}  // namespace talverin::test
