#include <gmock/gmock.h>

#include <set>

#include "platform/data/drivers/books.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "platform/services/rights.h"
#include "reports/balances/procedures.h"
#include "tests/support/engines.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const std::string kDetailedBalance =
    "talverin run Vorb2:RptSACP --company 01 --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=4 ";

class Reliability : public testing::TestWithParam<Engine> {
 protected:
  Reliability() {
    EXPECT_EQ(Shell("talverin demo --movements 300 --db " + address, home).errors, "");
    Shell("mkdir tmp; echo anterior | tee x.txt x.pdf x.syt x.wsy x001.wmf x.eml", output);
  }

  // The report, started in the background with its temporary files where they can be seen, and no mail server.
  std::string Started(const std::string& words) const {
    return "TMPDIR=$PWD/tmp XDG_CONFIG_HOME=$PWD/tmp " + kDetailedBalance + "--db " + address + " " + words +
           " & report=$!\n";
  }

  void AddLines(int count) const {
    Change(address, {"INSERT INTO SAC (COMPANIA,ANO,MES,CUENTA) WITH RECURSIVE T(N) AS (SELECT 1 UNION ALL"
                     " SELECT N + 1 FROM T WHERE N < " +
                     std::to_string(count) + ") SELECT '01','2024','02','1' FROM T"});
  }

  // A link that a test puts in the way is no file of ours, and is not read.
  void ExpectNothingTouched() const {
    EXPECT_EQ(Shell("find . -type f -o -name '*talverin*' | LC_ALL=C sort | xargs\n"
                    "for file in x*; do [ -L $file ] || head -c 40 $file | tr -cd '[:print:]\\n'; done | uniq",
                    output)
                  .out,
              "./x.eml ./x.pdf ./x.syt ./x.txt ./x.wsy ./x001.wmf\nanterior\n");
  }

  Folder home, output;
  std::string address = NewAddress(GetParam(), home);
};

TEST_P(Reliability, AReportKeepsToOneMomentBlocksNobodyAndLetsGoBeforeItsPreview) {
  const std::string sql = GetParam() == Engine::SQLite ? "sqlite3 " + address : "psql -qAt " + address + " -c";
  const auto elsewhere = [&](const std::string& statement) {
    return Shell("timeout 20 " + sql + " \"" + statement + "\"", home);
  };
  const Books scripted_books;
  ScriptedScreen screen(scripted_books);
  const std::unique_ptr<Database> database = OpenBooks(address);
  UseBooks(database.get());
  SignIn();
  glo.ANO = "2024";
  glo.MES = "02";
  glo.NVL = 4;
  screen.device = {.destination = "Impresora"};
  Vorb2_RptSACP();
  const std::vector<Lines> undisturbed = screen.pages;

  int postings = 0;
  screen.on_progress = [&] {
    if (postings++ > 0) return;
    EXPECT_EQ(elsewhere("UPDATE SAC SET DEBITOS = DEBITOS + 1; UPDATE MCH SET VALOR = VALOR + 1").status, 0);
  };
  screen.on_preview = [&](const PrintPreviewClass&) {
    const char* snapshots_held =
        GetParam() == Engine::SQLite
            ? "PRAGMA wal_checkpoint(TRUNCATE)"
            : "SELECT COUNT(*) FROM pg_stat_activity WHERE state = 'idle in transaction'";
    EXPECT_THAT(elsewhere(snapshots_held).out, testing::StartsWith("0"));
  };
  const auto figures = [](const std::vector<Lines>& pages) { return pages.back()[pages.back().size() - 2]; };
  Vorb2_RptSACP();
  EXPECT_GT(postings, 0);
  EXPECT_THAT(figures(undisturbed), testing::StartsWith("TOTALES"));
  EXPECT_EQ(figures(screen.pages), figures(undisturbed));

  Vorb2_RptSACP();
  EXPECT_NE(figures(screen.pages), figures(undisturbed));
}

TEST_P(Reliability, AnInterruptEndsInOrder) {
  // The text file is begun before the first row is read, and these many rows keep the report busy after it.
  AddLines(50'000);
  const Outcome outcome =
      Shell(Started("--destination Archivo --output x") +
                "until ls .talverin-* >/dev/null 2>&1 || ! kill -0 $report; do sleep 0.01; done\n"
                "kill -TERM $report; wait $report",
            output);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.errors, "Interrumpido: el trabajo no se completó\n");
  ExpectNothingTouched();
}

INSTANTIATE_TEST_SUITE_P(, Reliability, kBothEngines, EngineName);

class Server : public Reliability {
 protected:
  // A lock on the movements holds the report at its first line, and the given command then acts on it.
  Outcome RunUntilBlockedAnd(const std::string& command) {
    const std::unique_ptr<Transaction> locker = BeginTransactionOn(address);
    locker->Execute(Sql("LOCK TABLE MCH"));
    return Shell("blocked() { psql -At " + address +
                     " -c \"SELECT $1 FROM pg_stat_activity WHERE wait_event_type = 'Lock'\" | grep -q .; }\n" +
                     Started("--output x.txt") +
                     "until blocked pid || ! kill -0 $report; do sleep 0.05; done\n" + command +
                     "; wait $report",
                 output);
  }
};

TEST_P(Server, LostInMidReportEndsItWithOneMessage) {
  const Outcome outcome = RunUntilBlockedAnd("blocked 'pg_terminate_backend(pid)'");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(Split(outcome.errors, '\n'), ElementsAre(HasSubstr("Se perdió la conexión con el servidor")));
  ExpectNothingTouched();
}

TEST_P(Server, ThatKeepsUsWaitingCanBeInterrupted) {
  const Outcome outcome = RunUntilBlockedAnd("kill -INT $report");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.errors, HasSubstr("Interrumpido"));
  ExpectNothingTouched();
}

TEST_P(Server, FrozenInMidReportIsLeftAtAnInterrupt) {
  for (const char* signal : {"INT", "TERM"}) {
    const Outcome outcome = RunUntilBlockedAnd(
        "backend=$(psql -At -c \"SELECT pid FROM pg_stat_activity WHERE wait_event_type = 'Lock'\")\n"
        "postmaster=$(ps -o ppid= -p $backend)\nkill -STOP $postmaster $backend\nkill -" +
        std::string(signal) + " $report\n" + kEndsSoonAfterTheSignal + "kill -CONT $postmaster $backend");
    EXPECT_EQ(outcome.status, 1) << signal;
    EXPECT_EQ(outcome.out, "") << signal;
    EXPECT_EQ(outcome.errors, "Interrumpido: el trabajo no se completó\n");
    ExpectNothingTouched();
    AddLines(1);
  }
}

// A port that takes a connection and never says a word; "aceptado" says that it took one.
TEST_P(Server, ThatNeverAnswersIsGivenUpAtItsTimeOrAtAnInterrupt) {
  const std::string silent =
      "rm -f puerto aceptado; python3 -c 'import socket, time\ns = socket.socket()\n"
      "s.bind((\"127.0.0.1\", 0))\ns.listen()\nprint(s.getsockname()[1], flush=True)\nc = s.accept()\n"
      "open(\"aceptado\", \"w\").close()\ntime.sleep(60)' > puerto & listener=$!\n"
      "until [ -s puerto ]; do sleep 0.05; done\n";
  const std::string report =
      kDetailedBalance + "--output x.txt --db postgresql://ana@127.0.0.1:$(cat puerto)/libros";
  const std::string ended = "kill $listener; rm -f puerto aceptado; exit $status";
  for (const char* signal : {"INT", "TERM"}) {
    const Outcome outcome = Shell(
        silent + SignalOnceItWaits(report, "[ -e aceptado ]", signal) + "wait $report; status=$?; " + ended,
        output);
    EXPECT_EQ(outcome.status, 1) << signal;
    EXPECT_EQ(outcome.out, "") << signal;
    EXPECT_EQ(outcome.errors, "Interrumpido: el trabajo no se completó\n");
  }
  // The default would wait 15 seconds; "tarde" says that the address's 2 were not what counted.
  const Outcome timed_out = Shell(silent + "begun=$(date +%s); " + report +
                                      "?connect_timeout=2; status=$?; [ $(($(date +%s) - begun)) -lt 10 ] || "
                                      "echo tarde\n" +
                                      ended,
                                  output);
  EXPECT_EQ(timed_out.status, 1);
  EXPECT_EQ(timed_out.out, "");
  EXPECT_THAT(timed_out.errors, HasSubstr("Sin conexión con el servidor 127.0.0.1:"));
  EXPECT_THAT(timed_out.errors, HasSubstr(": no respondió en 2 segundos"));
  ExpectNothingTouched();
}

TEST_P(Server, NeverHasItsPasswordShown) {
  for (const std::string wrong :
       {"postgresql://ana:Secreto@localhost/libros", "postgresql://ana:x@Secreto@localhost/libros",
        "postgresql://ana:Secreto/x@localhost", "postgresql:///libros?password=Secreto&nada"}) {
    const Outcome outcome = Shell(kDetailedBalance + "--output x.txt --db '" + wrong + "'", output);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, testing::Not(HasSubstr("Secreto")));
  }
}

INSTANTIATE_TEST_SUITE_P(, Server, testing::Values(Engine::PostgreSQL), EngineName);

class FullDisk : public Reliability {};

// Many copies make the output larger than the spool, so that the limit is met in one and then in the other.
TEST_P(FullDisk, AtAnyPointLeavesTheEarlierFile) {
  AddLines(500);
  for (const std::string file : {"x.txt", "x.pdf"}) {
    std::set<bool> in_output;
    for (int blocks = 64; blocks <= 1024; blocks *= 2) {
      const Outcome outcome = Shell("ulimit -f " + std::to_string(blocks) + "\n" +
                                        Started("--set QEV:NCOPIAS=40 --output " + file) + "wait $report",
                                    output);
      EXPECT_EQ(outcome.status, 1) << blocks;
      EXPECT_THAT(outcome.errors, HasSubstr("supera el tamaño permitido"));
      in_output.insert(outcome.errors.find(file) != std::string::npos);
      ExpectNothingTouched();
    }
    EXPECT_THAT(in_output, ElementsAre(false, true));
  }
}

// The letter, its pages and their index are written together or not at all, whether the third page or the
// letter fails.
TEST_P(FullDisk, InAPageImageOrTheLetterLeavesEveryEarlierFile) {
  AddLines(500);
  Shell("ln -s /dev/full x003.wmf", output);
  for (const std::string destination : {"MetaFile", "Email"}) {
    const Outcome outcome =
        Shell(Started("--destination " + destination + " --output x") + "wait $report", output);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "No se escribió x003.wmf: es un dispositivo, no un archivo\n");
    ExpectNothingTouched();
  }
  Shell("rm x003.wmf", output);

  // The letter is not much larger than the spooled pages, so the limit rises in small steps.
  bool letter_met_the_limit = false;
  for (int blocks = 64; blocks < 1 << 20; blocks += blocks / 16) {
    const Outcome outcome = Shell("ulimit -f " + std::to_string(blocks) + "\n" +
                                      Started("--destination Email --output x") + "wait $report",
                                  output);
    if (outcome.status == 0) break;
    EXPECT_THAT(outcome.errors, HasSubstr("supera el tamaño permitido"));
    letter_met_the_limit |= outcome.errors.find("x.eml:") != std::string::npos;
    ExpectNothingTouched();
  }
  EXPECT_TRUE(letter_met_the_limit);
  EXPECT_THAT(
      Shell("cat x.wsy; tail -c 40 x.eml", output).out,
      testing::AllOf(HasSubstr("#REPORT"), HasSubstr("x003.wmf"), testing::EndsWith("--talverin-part--\r\n")));
}

INSTANTIATE_TEST_SUITE_P(, FullDisk, testing::Values(Engine::SQLite), EngineName);

}  // namespace
}  // namespace talverin::test
