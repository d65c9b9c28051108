/*
 * Runs the procedures that the library lists, each by its recipe, against demo books, and checks
 * rights, printed pages and output files. ForEachProcedure builds the command from the recipe and
 * calls a test's check from several threads at once. EngineBooks makes the books and turns a
 * command's output into comparable pages. The checks share those books, so the ones that rewrite
 * PER do it on a copy in a folder of their own.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "platform/data/drivers/books.h"
#include "platform/runtime/procedure.h"
#include "platform/runtime/text.h"
#include "tests/support/engines.h"
#include "tests/support/printout.h"

namespace talverin::test {
namespace {

using Kind = Procedure::Kind;
using testing::StartsWith;

// Reads three kinds of line: a comment, whose first word is "#"; a shorthand, whose second word is
// "="; and a recipe. Shorthands are expanded as the lines are read, so one must stand above the
// recipes that use it, and a shorthand inside another is not expanded. A second recipe for the
// same procedure replaces the first.
std::map<std::string, std::string> RecipesByProcedure() {
  std::map<std::string, std::string> shorthands, recipes;
  for (const std::string& line : Split(FileContents(RECIPES_FILE), '\n')) {
    Lines words = Split(line, ' ');
    if (words.empty() || words[0] == "#") continue;
    if (words.size() > 1 && words[1] == "=") {
      shorthands[words[0]] = line.substr(line.find('=') + 1);
      continue;
    }
    // A recipe belongs to the last of the procedure names that it starts with: for "A B --x 1",
    // where A and B are procedures, that is B. The line must start with at least one such name, or
    // there is no element to step back to.
    const std::string procedure = *std::prev(std::find_if_not(words.begin(), words.end(), FindProcedure));
    for (std::string& word : words) word = shorthands.contains(word) ? shorthands[word] : word;
    recipes[procedure] = Join(words, " ");
  }
  return recipes;
}

bool Prints(const Procedure& procedure) {
  return procedure.kind == Kind::Window || procedure.kind == Kind::Report;
}

// The library's own list says what there is to run, so that none can be forgotten.
void ForEachProcedure(const std::function<void(const Procedure&, const std::string& command)>& check) {
  const std::map<std::string, std::string> recipes = RecipesByProcedure();
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic counter gives each index to one worker only; a worker stops at the first index
    // past the end.
    for (std::size_t index; (index = next++) < Procedures().size();) {
      const Procedure& procedure = *Procedures()[index];
      SCOPED_TRACE(procedure.name);
      if (!recipes.contains(procedure.name)) {
        ADD_FAILURE() << "recipes.txt has no line for it";
      } else {
        // May run beside the checks of other procedures, so a check must not write to anything
        // they share. An ASSERT that fails in it ends the check of this procedure alone.
        check(procedure, "talverin run " + recipes.at(procedure.name) + " --company 01");
      }
    }
  };
  // Declared after everything that the threads use, so it is destroyed first. Its destructor joins
  // them, and the function returns only when all checks are done.
  std::vector<std::jthread> workers;
  // The "<=" gives at least one worker even where the number of cores is unknown and reported as
  // 0; with 8 cores there are 5.
  for (unsigned count = 0; count <= std::thread::hardware_concurrency() / 2; ++count)
    workers.emplace_back(work);
}

struct EngineBooks {
  explicit EngineBooks(Engine engine) : address(NewAddress(engine, home)) {
    EXPECT_EQ(Shell("talverin demo --movements 800 --db " + address, home).errors, "");
    user = OpenBooks(address)->User();
  }

  // The two engines know the user by different names.
  std::vector<Lines> Pages(const std::string& command) const {
    // A new folder for each call, so that commands running at once do not overwrite each other's
    // x.txt.
    const Folder folder;
    const Outcome outcome = Shell(command + " --db " + address + " --output x.txt", folder);
    EXPECT_EQ(outcome.status, 0) << address << ": " << Left(outcome.errors, 500);
    std::vector<Lines> pages = Printout(FileContents(folder / "x.txt")).pages;
    for (Lines& page : pages) {
      // Takes the user's name, cut to 12 characters, out of the lines. The bar added at the end
      // lets a name in the last cell match too: for the user ana, "Caja|ana" becomes "Caja|ana|"
      // and then "Caja|". Lines without the name keep the extra bar, on either engine, so pages
      // still compare equal.
      for (std::string& line : page) line = Replace(line + "|", Left(user, 12) + "|", "");
    }
    return pages;
  }

  // Must stay above address, whose initializer already uses the folder.
  Folder home;
  std::string address, user;
};

// recipes.txt is the one list of what the library exports: no count of them is written anywhere else.
TEST(EveryProcedure, IsListedOnceAndHasARecipe) {
  std::set<std::string> listed;
  for (const Procedure* procedure : Procedures()) listed.insert(procedure->name);
  EXPECT_EQ(listed.size(), Procedures().size()) << "a name is listed twice";

  for (const Procedure* procedure : Procedures()) {
    // An empty name means that the procedure has no such companion; any other must itself be
    // listed.
    for (const std::string& named : {procedure->picker, procedure->prepared_by})
      EXPECT_TRUE(named.empty() || listed.contains(named)) << procedure->name << " names " << named;
  }

  std::set<std::string> with_recipes;
  for (const auto& [procedure, recipe] : RecipesByProcedure()) with_recipes.insert(procedure);
  // Comparing the sets catches a listed procedure that no recipe covers and shows its name.
  EXPECT_EQ(with_recipes, listed);

  std::set<std::string> names;
  for (const std::string& line : Split(Shell("talverin list", Folder()).out, '\n'))
    names.insert(Split(line, ' ')[0]);
  EXPECT_EQ(names, listed);
}

// The host runs a listed name's symbol, and the procedure asks for its right by the name that it goes by. A
// user who has the right to every other listed name must be refused this one by that name.
TEST(EveryProcedure, AsksForItsRightByTheNameThatItIsListedBy) {
  const EngineBooks books(Engine::SQLite);
  ForEachProcedure([&](const Procedure& procedure, const std::string& command) {
    if (procedure.kind == Kind::Routine) return;
    Lines permits;
    for (const Procedure* other : Procedures()) {
      if (other != &procedure) permits.push_back("('CONTABILIDAD', 'ADM', '" + other->name + "')");
    }
    const Folder folder;
    const std::string file = folder / "libros.db";
    // Each procedure needs a different PER, so each gets its own copy of the database file.
    const Outcome change =
        Shell("cp " + books.address + " " + file + " && sqlite3 " + file +
                  " \"DELETE FROM PER; INSERT INTO PER (APLICACION, GRUPO, PROCESO) VALUES " +
                  Join(permits, ",") + "\"",
              folder);
    ASSERT_EQ(change.status, 0) << change.errors;
    const Outcome run = Shell(command + " --db " + file + " --output x.txt", folder);
    // Shell makes the sanitizers exit with 99, so an error that they report cannot pass for this
    // refusal.
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.errors, testing::HasSubstr("no tiene permiso para " + procedure.name));
  });
}

TEST(EveryProcedure, RunsAndPrintsTheSamePagesFromBothEngines) {
  constexpr std::size_t kLinesOfABlankPage = 7;
  const EngineBooks file(Engine::SQLite), server(Engine::PostgreSQL);

  ForEachProcedure([&](const Procedure& procedure, const std::string& command) {
    const std::vector<Lines> pages = file.Pages(command), from_server = server.Pages(command);
    // Windows and reports must print something, and the other kinds must print nothing.
    ASSERT_EQ(pages.empty(), !Prints(procedure));
    ASSERT_EQ(pages.size(), from_server.size());
    // Page by page, so that a failure shows the first page that differs and not the whole
    // printout.
    for (std::size_t page = 0; page < pages.size(); ++page) ASSERT_EQ(pages[page], from_server[page]);
    // The first page needs at least 9 lines: 7 for a blank page, and one more is still not enough.
    EXPECT_TRUE(pages.empty() || pages.front().size() > kLinesOfABlankPage + 1);
  });
}

// With the rows of PER that the library names for each procedure of a recipe, and no others, the recipe runs.
TEST(EveryProcedure, RunsWithTheRightsThatTheLibraryNamesForIt) {
  const EngineBooks books(Engine::SQLite);
  ForEachProcedure([&](const Procedure& procedure, const std::string& command) {
    if (procedure.kind == Kind::Routine) return;
    std::set<std::string> rights;
    // The command may name several procedures, such as those that a recipe runs first, so the
    // rights of all of them are gathered. Words that name no procedure are passed over, and the
    // set keeps a right that two of them share from being inserted twice.
    for (const std::string& word : Split(command, ' ')) {
      if (const Procedure* named = FindProcedure(word)) {
        for (const std::string& right : RightsNeeded(*named)) rights.insert(right);
      }
    }
    std::string rows;
    for (const std::string& right : rights) rows += ", ('CONTABILIDAD', 'ADM', '" + right + "')";
    const Folder folder;
    // Every row was added with a leading ", ", and substr(2) drops the first: ", (a), (b)" becomes
    // "(a), (b)". This needs at least one right, as substr throws on an empty string.
    const std::string grant =
        "DELETE FROM PER; INSERT INTO PER (APLICACION, GRUPO, PROCESO) VALUES " + rows.substr(2);
    const Outcome outcome = Shell("cp " + books.address + " libros.db && sqlite3 libros.db \"" + grant +
                                      "\" && " + command + " --db libros.db --output x.txt",
                                  folder);
    EXPECT_EQ(outcome.status, 0) << Left(outcome.errors, 500);
  });
}

// Through the engine's own shell, which answers what the statements wrote to standard error.
std::string RunScript(const EngineBooks& books, const std::string& script) {
  const bool on_server = books.address.starts_with("postgresql:");
  return Shell((on_server ? "psql -q " : "sqlite3 ") + books.address + " < " + script, books.home).errors;
}

// The first 20 vouchers by ROWID. The tests below use them to make sure that a shuffle really
// changed the order; without that, equal pages would prove nothing.
std::string FirstVouchersPosted(const EngineBooks& books) {
  const bool on_server = books.address.starts_with("postgresql:");
  return Shell((on_server ? "psql -At " : "sqlite3 ") + books.address + (on_server ? " -c " : " ") +
                   "'SELECT MCPCNS FROM MCH ORDER BY ROWID LIMIT 20'",
               books.home)
      .out;
}

TEST(EveryProcedure, PrintsTheSamePagesWhereverTheLinesLieInTheFileAndWhateverTheIndexesCarry) {
  // Three separate runs of the same demo command, with the clock that Shell fixes, so the scripts
  // run next are meant to be the only difference between them.
  const EngineBooks in_order(Engine::SQLite), mixed(Engine::SQLite), made_before(Engine::SQLite);
  ASSERT_EQ(RunScript(mixed, SHUFFLE_FILE), "");
  ASSERT_EQ(RunScript(made_before, MADE_BEFORE_FILE), "");
  ASSERT_NE(FirstVouchersPosted(in_order), FirstVouchersPosted(mixed));

  ForEachProcedure([&](const Procedure& procedure, const std::string& command) {
    if (!Prints(procedure)) return;
    const std::vector<Lines> pages = in_order.Pages(command);
    ASSERT_EQ(pages, mixed.Pages(command));
    ASSERT_EQ(pages, made_before.Pages(command));
  });
}

TEST(EveryProcedure, PrintsTheSamePagesOnTheServerWhereverTheLinesLie) {
  // NewAddress gives each its own database on the server, so the shuffle of one leaves the other
  // as it was.
  const EngineBooks in_order(Engine::PostgreSQL), mixed(Engine::PostgreSQL);
  ASSERT_EQ(RunScript(mixed, SERVER_SHUFFLE_FILE), "");
  ASSERT_NE(FirstVouchersPosted(in_order), FirstVouchersPosted(mixed));

  ForEachProcedure([&](const Procedure& procedure, const std::string& command) {
    if (!Prints(procedure)) return;
    ASSERT_EQ(in_order.Pages(command), mixed.Pages(command));
  });
}

TEST(EveryProcedure, ThatIsAReportHasItsTextLineItsFrameLineAndAPdf) {
  const EngineBooks books(Engine::SQLite);
  ForEachProcedure([&](const Procedure& procedure, const std::string& command) {
    if (procedure.kind != Kind::Report) return;
    const Folder folder;
    const std::string run = command + " --db " + books.address;
    // The runs are chained with &&, so the status is 0 only if all of them and pdftotext succeed.
    // The first two are given x without an extension, and the checks below read x.syt and x.wsy.
    // The "-" sends the text of the PDF's first page to standard output, where the title is looked
    // for.
    const Outcome outcome =
        Shell(run + " --destination Archivo --output x && " + run + " --destination MetaFile --output x && " +
                  run + " --output x.pdf && pdftotext -l 1 x.pdf -",
              folder);
    ASSERT_EQ(outcome.status, 0) << Left(outcome.errors, 500);
    EXPECT_THAT(outcome.out, testing::HasSubstr("Sistema - Talverin"));
    EXPECT_THAT(FileContents(folder / "x.syt"), testing::EndsWith(",\n"));
    // The closing parenthesis in the pattern ties the first page's picture name to the line right
    // after a frame.
    EXPECT_THAT(FileContents(folder / "x.wsy"),
                testing::AllOf(StartsWith("#REPORT,AT("), testing::HasSubstr(")\nx001.wmf\n")));
  });
}

}  // namespace
}  // namespace talverin::test
