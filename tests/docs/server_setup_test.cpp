#include <gmock/gmock.h>

#include <cstdlib>
#include <regex>

#include "platform/runtime/text.h"
#include "tests/support/printout.h"
#include "tests/support/program.h"

// docs/server.md as it stands, on the test's own server: each block of shell in the account that its first line
// names, and each CSV file where the owner loads it. The owner's account is "daemon" and ana's is "nobody",
// each with a home of its own and none of the server's variables of the tests; the administrator is root,
// through them.
namespace talverin::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::string kPort = std::getenv("PGPORT") ? std::getenv("PGPORT") : "5432";

struct Block {
  std::string language, text, file;
};

std::vector<Block> BlocksOf(const std::string& page) {
  static const std::regex fenced("```(\\w+)\n([^`]*)```"), file_name("`(\\w+\\.csv)`");
  std::vector<Block> blocks;
  std::string::const_iterator after_the_last = page.begin();
  for (std::sregex_iterator block(page.begin(), page.end(), fenced), end; block != end; ++block) {
    Block found{(*block)[1], Replace((*block)[2].str(), "servidor:5432", "localhost:" + kPort), ""};
    for (std::sregex_iterator name(after_the_last, (*block)[0].first, file_name); name != end; ++name)
      found.file = (*name)[1];
    after_the_last = (*block)[0].second;
    blocks.push_back(found);
  }
  return blocks;
}

std::string InAccount(const std::string& account, const std::string& home) {
  return "cd " + home + " && setpriv --reuid=" + account +
         " --regid=" + (account == "nobody" ? "nogroup" : account) +
         " --clear-groups env -u PGHOST -u PGPORT -u PGUSER -u PGPASSWORD -u PGDATABASE HOME=$PWD bash -e "
         "<<'BLOCK'\n";
}

// The prefix that runs a block as the account that its first line names.
std::string RunnerOf(const std::string& block) {
  const std::string who = block.substr(0, block.find('\n'));
  if (who == "# As the server's administrator") return "bash -e <<'BLOCK'\n";
  if (who == "# In the owner's account") return InAccount("daemon", "dueño");
  if (who == "# In ana's account") return InAccount("nobody", "ana");
  ADD_FAILURE() << "A block of shell for nobody: " << who;
  return "false <<'BLOCK'\n";
}

class ServerSetup : public testing::Test {
 protected:
  ServerSetup() { Shell("chmod 755 . && mkdir dueño ana && chown daemon dueño && chown nobody ana", folder); }

  // Runs the page's blocks of shell, but for those that `skipped` begins, and answers what the owner's first
  // block printed.
  std::string Follow(const std::string& skipped = "\1") const {
    std::string printed_by_init;
    for (const Block& block : blocks) {
      if (block.language == "csv")
        Shell("cat > dueño/" + block.file + " <<'CSV'\n" + block.text + "CSV", folder);
      if (block.language != "sh" || block.text.starts_with(skipped)) continue;
      const std::string text = Replace(block.text, "sudo -u postgres psql", "psql -d postgres");
      const Outcome outcome = Shell(RunnerOf(text) + text + "BLOCK", folder);
      EXPECT_EQ(outcome.status, 0) << text << outcome.errors;
      if (text.find("talverin init") != std::string::npos) printed_by_init = outcome.out;
    }
    return printed_by_init;
  }

  // The trial balance of ana's account, as the figures of the page's files make it by hand: each class moves
  // 250,000.50 one way and 100,000.00 the other, and a credit balance prints in parentheses.
  void ExpectAnasTrialBalance() const {
    const Printout balance(FileContents(folder / "ana/balance.txt"));
    const Lines body = balance.Body("Ref - Vorb2:RptSACP");
    EXPECT_THAT(body, Contains("1|Activo|1,500,000.00|250,000.50|100,000.00|1,650,000.50"));
    EXPECT_THAT(body, Contains("2|Pasivo|(1,500,000.00)|100,000.00|250,000.50|(1,650,000.50)"));
    EXPECT_THAT(body, Contains("TOTALES ...|350,000.50|350,000.50"));
    Shell("rm ana/balance.txt", folder);
  }

  const Folder folder;
  const std::string page = FileContents(DOCS_FOLDER "/server.md");
  const std::vector<Block> blocks = BlocksOf(page);
};

TEST_F(ServerSetup, WorksAsThePageSaysWithTheDatabaseThatInitMakesOrOneMadeEmptyInLatin1) {
  ASSERT_EQ(std::ranges::count(blocks, std::string("sh"), &Block::language), 6);
  std::smatch quoted;
  ASSERT_TRUE(std::regex_search(page, quoted, std::regex("\"(Se crearon los libros [^\"]+)\"")));
  const std::string said = Replace(Replace(quoted[1].str(), "\n", " "), "servidor:5432", "localhost:" + kPort);
  EXPECT_EQ(Follow(), said + "\n");
  ExpectAnasTrialBalance();

  const auto empty_database = std::ranges::find(blocks, std::string("sql"), &Block::language);
  ASSERT_NE(empty_database, blocks.end());
  const Outcome made = Shell("psql -v ON_ERROR_STOP=1 -d postgres -c 'DROP DATABASE libros' -c \"" +
                                 Replace(empty_database->text, "'UTF8'", "'LATIN1'") + "\"",
                             folder);
  ASSERT_EQ(made.status, 0) << made.errors;
  EXPECT_EQ(Follow("# As the server's administrator"), said + "\n");
  ExpectAnasTrialBalance();
  EXPECT_EQ(Shell("psql -At -d libros -c 'SHOW server_encoding'", folder).out, "LATIN1\n");
}

}  // namespace
}  // namespace talverin::test
