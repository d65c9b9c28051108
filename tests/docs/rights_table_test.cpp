#include <gmock/gmock.h>

#include <set>

#include "platform/runtime/procedure.h"
#include "platform/runtime/text.h"
#include "tests/support/program.h"

namespace talverin::test {
namespace {

std::string Quoted(const std::vector<std::string>& names) {
  std::vector<std::string> quoted;
  for (const std::string& name : names) quoted.push_back("`" + name + "`");
  return Join(quoted, ", ");
}

// Those of the built program: this one holds the example of the guide to adding a report too.
std::set<std::string> ProgramsProcedures() {
  std::set<std::string> names;
  for (const std::string& line : Split(Shell("talverin list", Folder()).out, '\n'))
    names.insert(Split(line, ' ')[0]);
  return names;
}

std::string RightsTable() {
  const std::set<std::string> programs = ProgramsProcedures();
  std::string table = "| Menu | Title | Rows of PER |\n|---|---|---|\n";
  for (const char* family : family::kAll) {
    for (const Procedure* procedure : Procedures()) {
      if (procedure->family != family || !programs.contains(procedure->name)) continue;
      table += "| " + std::string(family) + " | " + Trim(procedure->title) + " | " +
               Quoted(RightsNeeded(*procedure)) + " |\n";
    }
  }
  return table;
}

// The guide's table is the library's own list, so that it says what the windows open as long as they open it.
TEST(Rights, TheGuidesTableIsTheLibrarysOwnList) {
  const std::string table = RightsTable();
  EXPECT_THAT(FileContents(DOCS_FOLDER "/rights.md"), testing::HasSubstr(table)) << "The table should read:\n"
                                                                                 << table;
}

TEST(Rights, WhatAProcedureOpensIsListed) {
  for (const Procedure* procedure : Procedures()) {
    for (const std::string& opened : procedure->opens)
      EXPECT_NE(FindProcedure(opened), nullptr) << procedure->name << " opens " << opened;
  }
}

}  // namespace
}  // namespace talverin::test
