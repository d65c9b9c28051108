#include <gmock/gmock.h>

#include "platform/runtime/text.h"
#include "tests/support/program.h"

// Books that the account "daemon" owns and posts to, in a folder that the clerk "nobody" may write to (1777) or
// only read (755), with a write-ahead log or a rollback journal, and reports that the clerk runs on them. The
// tests run as root, which can be either.
namespace talverin::test {
namespace {

using testing::HasSubstr;

constexpr const char* kOwner = "setpriv --reuid=daemon --regid=daemon --clear-groups ";
constexpr const char* kClerk = "setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=$PWD/salida ";
const std::string kTrialBalance =
    "talverin run Vorb2:RptSACP --company 01 --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=4 "
    "--db libros/libros.db --output salida/balance.txt";

// A posting moves one peso between two classes, so the report's totals stay equal at every moment. With a
// rollback journal, it waits while a report reads, as it would for any other reader.
const std::string kPosting =
    "sqlite3 -cmd '.timeout 20000' libros/libros.db \"UPDATE SAC SET DEBITOS = DEBITOS + 1 WHERE rowid = "
    "(SELECT MIN(rowid) FROM SAC "
    "WHERE CUENTA = '1' AND ANO = '2024' AND MES = '02'); UPDATE SAC SET CREDITOS = CREDITOS + 1 WHERE rowid = "
    "(SELECT MIN(rowid) FROM SAC WHERE CUENTA = '2' AND ANO = '2024' AND MES = '02')\"";

// The books are in use and no log is written that the clerk could read alone.
constexpr const char* kInUse = "otro programa los tiene abiertos, o los cerró sin pasar al archivo";
constexpr const char* kChanged = "Los libros cambiaron mientras se leían";

// One class gains a peso, and the table that follows is more than SQLite keeps in memory, so that it writes the
// change out before the posting ends.
const std::string kHalfAPosting =
    "PRAGMA cache_size = 10; BEGIN; UPDATE SAC SET DEBITOS = DEBITOS + 1 WHERE rowid = (SELECT MIN(rowid) FROM "
    "SAC "
    "WHERE CUENTA = '1' AND ANO = '2024' AND MES = '02'); CREATE TABLE RELLENO AS SELECT * FROM SAC; SELECT 1;";

// Stops the clerk's run as soon as it has begun a file, and says so.
const std::string kStoppedOnceItWrites =
    "until ls salida/.talverin-* >/dev/null 2>&1 || ! kill -0 $report 2>/dev/null; do sleep 0.005; done\n"
    "kill -STOP $report && echo parado\n";

struct Sharing {
  const char* name;
  const char* folder_mode;
  const char* journal_mode;
  const char* refusal_while_the_owner_has_them_open;  // None: the report prints.
  const char* refusal_after_a_posting_stopped_half_way;
  const char* refusal_when_the_owner_posts_while_it_reads;
};

class SharedBooks : public testing::TestWithParam<Sharing> {
 protected:
  SharedBooks() {
    const Outcome made =
        Shell(std::string("chmod 755 . && mkdir libros salida && chmod 777 salida\n"
                          "talverin demo --movements 300 --db libros/libros.db\n"
                          "sqlite3 libros/libros.db \"INSERT INTO USU (USUARIO, GRUPO) VALUES "
                          "('nobody', 'ADM'); PRAGMA journal_mode = ") +
                  GetParam().journal_mode + "\" >/dev/null\nchown -R daemon: libros && chmod " +
                  GetParam().folder_mode + " libros",
              folder);
    EXPECT_EQ(made.status, 0) << made.errors;
    books = FileContents(folder / "libros/libros.db");
  }

  // The debits and credits of the last line of totals.
  static Lines Totals(const std::string& page) {
    Lines amounts;
    for (const std::string& line : Split(page, '\n')) {
      if (line.find("TOTALES") == line.npos) continue;
      amounts.clear();
      for (const std::string& word : Split(line, ' '))
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0]))) amounts.push_back(word);
    }
    return amounts;
  }

  // In the words given, with nothing in the clerk's folder.
  void ExpectRefused(const Outcome& outcome, const char* refusal) const {
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(refusal));
    EXPECT_EQ(Shell("ls salida", folder).out, "");
  }

  void ExpectEqualTotals() const {
    const Lines totals = Totals(FileContents(folder / "salida/balance.txt"));
    ASSERT_EQ(totals.size(), 2u);
    EXPECT_EQ(totals[0], totals[1]);
  }

  // Nothing of the clerk's beside the books, and the owner can still post. Unless the owner posted meanwhile,
  // the books are as they were, and SQLite's companion files, which the owner's last posting may leave while a
  // report holds the books, are gone too.
  void ExpectLeftAsFound(bool owner_posted = false) const {
    EXPECT_EQ(Shell("stat -c %U libros/* | sort -u; find . -name '.talverin-*'", folder).out, "daemon\n");
    if (!owner_posted) {
      EXPECT_EQ(Shell("ls -A libros", folder).out, "libros.db\n");
      EXPECT_TRUE(FileContents(folder / "libros/libros.db") == books);
    }
    const Outcome posting = Shell(kOwner + kPosting, folder);
    EXPECT_EQ(posting.status, 0) << posting.errors;
  }

  Folder folder;
  std::string books;
};

TEST_P(SharedBooks, AReportByAnotherAccountLeavesThemAsTheyWere) {
  const std::string report = kClerk + kTrialBalance + "; status=$?; touch hecho; wait; exit $status";
  const Outcome printed = Shell(report, folder);
  EXPECT_EQ(printed.status, 0) << printed.errors;
  ExpectEqualTotals();
  ExpectLeftAsFound();

  // SQLite's index of the owner's log, which the clerk cannot write to, would let the clerk see half a posting.
  Shell("rm -f hecho salida/balance.txt", folder);
  books = FileContents(folder / "libros/libros.db");
  const std::string owner_in =
      "(echo 'SELECT COUNT(*) FROM USU;'; until [ -e hecho ]; do sleep 0.05; done) | " + std::string(kOwner) +
      "sqlite3 libros/libros.db >abierto &\nuntil [ -s abierto ]; do sleep 0.05; done\n";
  const Outcome with_owner_in = Shell(owner_in + report, folder);
  if (const char* refusal = GetParam().refusal_while_the_owner_has_them_open) {
    ExpectRefused(with_owner_in, refusal);
  } else {
    EXPECT_EQ(with_owner_in.status, 0) << with_owner_in.errors;
    ExpectEqualTotals();
  }
  ExpectLeftAsFound();
}

// The owner posts while the clerk's run writes its pages. A reader that still held the books then would leave
// the owner's log beside them, which would keep every clerk out until the owner came back.
TEST_P(SharedBooks, AReportLetsGoOfThemBeforeItWritesItsPages) {
  const Outcome outcome =
      Shell(kClerk + Replace(kTrialBalance, ".txt", ".pdf") + " --set QEV:NCOPIAS=40 & report=$!\n" +
                kStoppedOnceItWrites + kOwner + kPosting + "\nls -A libros; kill -CONT $report; wait $report",
            folder);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.out, "parado\nlibros.db\n");
  ExpectLeftAsFound(/*owner_posted=*/true);
}

// The clerk's run is stopped in mid-report, and the owner posts and folds the posting into the file; with a
// rollback journal, the owner waits for the report instead.
TEST_P(SharedBooks, AReportDuringWhichTheOwnerPostsIsRefusedOrWaitedFor) {
  const Outcome outcome =
      Shell(kClerk +
                Replace(kTrialBalance, "--output salida/balance.txt",
                        "--destination Archivo --output salida/balance") +
                " & report=$!\n" + kStoppedOnceItWrites + "(" + kOwner + kPosting + " && " + kOwner +
                "sqlite3 libros/libros.db 'PRAGMA wal_checkpoint') >/dev/null & owner=$!\n"
                "until [ -e libros/libros.db-wal ] || [ -e libros/libros.db-journal ]; do sleep 0.01; done\n"
                "kill -CONT $report; wait $report; status=$?; wait $owner; exit $status",
            folder);
  EXPECT_EQ(outcome.out, "parado\n");
  if (const char* refusal = GetParam().refusal_when_the_owner_posts_while_it_reads) {
    ExpectRefused(outcome, refusal);
  } else {
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
  }
  ExpectLeftAsFound(/*owner_posted=*/true);
}

// The owner's program dies in a posting so large that half of it has reached the file, or the log.
TEST_P(SharedBooks, APostingStoppedHalfWayIsNeverRead) {
  const Outcome stopped = Shell(
      "(echo \"" + kHalfAPosting + "\"; until [ -e hecho ]; do sleep 0.05; done) | " + std::string(kOwner) +
          "sqlite3 libros/libros.db >abierto & owner=$!\n"
          "until [ -s abierto ]; do sleep 0.05; done; kill -KILL $owner\n"
          "while kill -0 $owner 2>/dev/null; do sleep 0.05; done\n" +
          kClerk + kTrialBalance + "; status=$?; touch hecho; wait; rm hecho abierto; exit $status",
      folder);
  ExpectRefused(stopped, GetParam().refusal_after_a_posting_stopped_half_way);
  ExpectLeftAsFound(/*owner_posted=*/true);

  const Outcome printed = Shell(kClerk + kTrialBalance, folder);
  EXPECT_EQ(printed.status, 0) << printed.errors;
  ExpectEqualTotals();
}

// Each report either adds up or says why it cannot be trusted, and prints nothing. How many fall between
// postings depends on the machine's speed; one after the last posting must print.
TEST_P(SharedBooks, AReportWhileTheOwnerPostsIsOfOneMomentOrRefused) {
  const Outcome reports =
      Shell("(until [ -e hecho ]; do " + std::string(kOwner) + kPosting +
                " || echo la escritura falló; sleep 0.3; done) & owner=$!\n"
                "for run in $(seq 12); do\n"
                "  rm -f salida/balance.txt\n"
                "  if " +
                kClerk + kTrialBalance +
                " 2>salida/errores; then grep TOTALES salida/balance.txt\n"
                "  else grep -qE '" +
                std::string(kChanged) + "|" + kInUse +
                "' "
                "salida/errores &&\n"
                "    [ ! -e salida/balance.txt ] && echo rechazado || cat salida/errores; fi\n"
                "done\ntouch hecho; wait $owner",
            folder);
  for (const std::string& line : Split(Trim(reports.out), '\n')) {
    if (line == "rechazado") continue;
    const Lines totals = Totals(line);
    ASSERT_EQ(totals.size(), 2u) << line;
    EXPECT_EQ(totals[0], totals[1]);
  }
  EXPECT_EQ(reports.errors, "");
  Shell("rm -f hecho", folder);
  ExpectLeftAsFound(/*owner_posted=*/true);

  const Outcome printed = Shell(kClerk + kTrialBalance, folder);
  EXPECT_EQ(printed.status, 0) << printed.errors;
  ExpectEqualTotals();
}

INSTANTIATE_TEST_SUITE_P(, SharedBooks,
                         testing::Values(Sharing{"SharedFolder", "1777", "WAL", kInUse, kInUse, kChanged},
                                         Sharing{"ReadOnlyFolder", "755", "WAL", kInUse, kInUse, kChanged},
                                         Sharing{"ReadOnlyFolderAndRollbackJournal", "755", "DELETE", nullptr,
                                                 "un programa que escribía en ellos se detuvo a medias",
                                                 nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program that holds the books locked keeps a report waiting, but not past an interrupt.
TEST(LockedBooks, AreSaidToBeBusyAndTheWaitEndsAtAnInterrupt) {
  const Folder folder;
  Shell("talverin demo --movements 100 --db libros.db", folder);
  const std::string books = FileContents(folder / "libros.db");
  const std::string locker =
      "rm -f hecho bloqueado\n(echo 'PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT COUNT(*) FROM "
      "USU;'"
      "; until [ -e hecho ]; do sleep 0.05; done) | sqlite3 libros.db >bloqueado &\n"
      "until [ -s bloqueado ]; do sleep 0.05; done\n";
  const std::string report =
      "talverin run Vorb2:RptSACP --company 01 --set GLO:ANO=2024 --set GLO:MES=02 "
      "--set GLO:NVL=4 --db libros.db --output balance.txt";
  const std::string unlocked = "; status=$?; touch hecho; wait; rm hecho bloqueado; exit $status";
  const Outcome waited = Shell(locker + report + unlocked, folder);
  EXPECT_EQ(waited.status, 1);
  EXPECT_THAT(waited.errors, HasSubstr("otro programa los tiene bloqueados"));
  EXPECT_THAT(waited.errors, testing::Not(HasSubstr("dañado")));

  // Once the report has the books open, it waits five seconds for the lock, unless interrupted.
  for (const char* signal : {"INT", "TERM"}) {
    const Outcome interrupted = Shell(
        locker + SignalOnceItWaits(report, "ls -l /proc/$report/fd 2>/dev/null | grep -q libros.db", signal) +
            "wait $report" + unlocked,
        folder);
    EXPECT_EQ(interrupted.status, 1) << signal;
    EXPECT_EQ(interrupted.out, "") << signal;
    EXPECT_EQ(interrupted.errors, "Interrumpido: el trabajo no se completó\n");
  }
  EXPECT_EQ(Shell("ls -A", folder).out, "libros.db\n");
  EXPECT_TRUE(FileContents(folder / "libros.db") == books);
  EXPECT_EQ(Shell("sqlite3 libros.db \"UPDATE SAC SET DEBITOS = DEBITOS + 1\"", folder).status, 0);
}

}  // namespace
}  // namespace talverin::test
