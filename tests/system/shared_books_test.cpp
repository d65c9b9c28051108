#include <gmock/gmock.h>

#include "platform/runtime/text.h"
#include "tests/support/program.h"

// Books that the account "daemon" owns and posts to, in a folder that the clerk "nobody" may write to (1777) or
// only read (755), with a write-ahead log or a rollback journal, and reports that the clerk runs on them, by
// their own name and through a link in its own folder. The tests run as root, which can be either.
namespace talverin::test {
namespace {

using testing::HasSubstr;

constexpr const char* kOwner = "setpriv --reuid=daemon --regid=daemon --clear-groups ";
constexpr const char* kClerk = "setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME=$PWD/salida ";
const std::string kTrialBalance =
    "talverin run Vorb2:RptSACP --company 01 --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=4 "
    "--db libros/libros.db --output salida/balance.txt";
const std::string kThroughTheLink = Replace(kTrialBalance, "libros/libros.db", "salida/libros.db");

// A posting moves one peso between two classes, so the report's totals stay equal at every moment. With a
// rollback journal, it waits while a report reads, as it would for any other reader.
const std::string kPostingStatements =
    "BEGIN; UPDATE SAC SET DEBITOS = DEBITOS + 1 WHERE rowid = (SELECT MIN(rowid) FROM SAC WHERE COMPANIA = "
    "'01' "
    "AND CUENTA = '1' AND ANO = '2024' AND MES = '02'); UPDATE SAC SET CREDITOS = CREDITOS + 1 WHERE rowid = "
    "(SELECT MIN(rowid) FROM SAC WHERE COMPANIA = '01' AND CUENTA = '2' AND ANO = '2024' AND MES = '02'); "
    "COMMIT;";
const std::string kPosting = "sqlite3 -cmd '.timeout 20000' libros/libros.db \"" + kPostingStatements + "\"";

// The trial balance's totals, as the owner reads them: the debits and credits of the classes.
const std::string kOwnersTotals =
    std::string(kOwner) +
    "sqlite3 -cmd '.timeout 20000' libros/libros.db \"SELECT printf('%.2f %.2f', SUM(DEBITOS), SUM(CREDITOS)) "
    "FROM SAC WHERE COMPANIA = '01' AND ANO = '2024' AND MES = '02' AND LENGTH(CUENTA) = 1\"";

// The owner's program keeps the books open once it has posted, until the file "hecho" appears.
const std::string kOwnerPostsAndStaysIn =
    "(echo \"" + kPostingStatements + " SELECT 'registrado';\"; until [ -e hecho ]; do sleep 0.05; done) | " +
    kOwner + "sqlite3 libros/libros.db >abierto & owner=$!\nuntil [ -s abierto ]; do sleep 0.05; done\n";

constexpr const char* kChanged = "Los libros cambiaron mientras se leían";

// One class gains a peso, and the table that follows is more than SQLite keeps in memory, so that it writes the
// change out before the posting ends.
const std::string kHalfAPosting =
    "PRAGMA cache_size = 10; BEGIN; UPDATE SAC SET DEBITOS = DEBITOS + 1 WHERE rowid = (SELECT MIN(rowid) FROM "
    "SAC WHERE COMPANIA = '01' AND CUENTA = '1' AND ANO = '2024' AND MES = '02'); CREATE TABLE RELLENO AS "
    "SELECT * FROM SAC; SELECT 1;";

// Stops the clerk's run as soon as it has begun a file, and says so.
const std::string kStoppedOnceItWrites =
    "until ls salida/.talverin-* >/dev/null 2>&1 || ! kill -0 $report 2>/dev/null; do sleep 0.005; done\n"
    "kill -STOP $report && echo parado\n";

struct Sharing {
  const char* name;
  const char* folder_mode;
  const char* journal_mode;
  const char* refusal_after_a_posting_stopped_half_way;  // None: the report prints what was committed.
  const char* refusal_when_the_owner_posts_while_it_reads;
};

class SharedBooks : public testing::TestWithParam<Sharing> {
 protected:
  SharedBooks() {
    const Outcome made = Shell(std::string("chmod 755 . && mkdir libros salida && chmod 777 salida\n"
                                           "talverin demo --movements 300 --db libros/libros.db\n"
                                           "sqlite3 libros/libros.db \"INSERT INTO USU (USUARIO, GRUPO) VALUES "
                                           "('nobody', 'ADM'); PRAGMA journal_mode = ") +
                                   GetParam().journal_mode +
                                   "\" >/dev/null\nchown -R daemon: libros && chmod " + GetParam().folder_mode +
                                   " libros\n" + kClerk + "ln -s $PWD/libros/libros.db salida/libros.db",
                               folder);
    EXPECT_EQ(made.status, 0) << made.errors;
    books = FileContents(folder / "libros/libros.db");
  }

  // The debits and credits of the last line of totals, without the commas that group their digits.
  static Lines Totals(const std::string& page) {
    Lines amounts;
    for (const std::string& line : Split(page, '\n')) {
      if (line.find("TOTALES") == line.npos) continue;
      amounts.clear();
      for (const std::string& word : Split(line, ' '))
        if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])))
          amounts.push_back(Replace(word, ",", ""));
    }
    return amounts;
  }

  // Those of kOwnersTotals, on one line.
  static Lines AmountsOf(const std::string& line) { return Split(Replace(line, "\n", ""), ' '); }

  Lines OwnersTotals() const {
    const Outcome read = Shell(kOwnersTotals, folder);
    EXPECT_EQ(read.status, 0) << read.errors;
    return AmountsOf(read.out);
  }

  void ExpectPrinted(const Outcome& outcome, const Lines& totals,
                     const std::string& page = "balance.txt") const {
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_EQ(Totals(FileContents(folder / ("salida/" + page))), totals) << page;
  }

  // In the words given, with nothing in the clerk's folder but its link.
  void ExpectRefused(const Outcome& outcome, const char* refusal) const {
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr(refusal));
    EXPECT_EQ(Shell("ls salida", folder).out, "libros.db\n");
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

// The owner's program has posted and keeps the books open, so that with a write-ahead log the posting is only
// in the log; then it is killed, and the log stays as it was. The clerk reads it each time by either name, and
// changes no byte of any file beside the books.
TEST_P(SharedBooks, AReportByEitherNameReadsWhatTheOwnerHasCommitted) {
  const Lines before = OwnersTotals();
  ExpectPrinted(Shell(kClerk + kTrialBalance, folder), before);
  ExpectPrinted(Shell(kClerk + kThroughTheLink, folder), before);
  ExpectLeftAsFound();

  // Each round writes its pages by the name it reads the books by.
  const auto reports = [](const std::string& round) {
    return kClerk + Replace(kTrialBalance, "balance", round + "-libros") + "\n" + kClerk +
           Replace(kThroughTheLink, "balance", round + "-enlace") + "\n";
  };
  const Outcome outcome =
      Shell(kOwnerPostsAndStaysIn + kOwnersTotals + ">leido\nmd5sum libros/* >sumas\n" + reports("abiertos") +
                "md5sum --quiet -c sumas\nkill -KILL $owner; touch hecho; wait\n" + reports("muerto") +
                "md5sum --quiet -c sumas && cat leido && rm hecho abierto leido sumas",
            folder);
  EXPECT_EQ(outcome.errors, "");
  const Lines posted = AmountsOf(outcome.out);
  EXPECT_NE(posted, before);
  for (const char* page :
       {"abiertos-libros.txt", "abiertos-enlace.txt", "muerto-libros.txt", "muerto-enlace.txt"})
    ExpectPrinted(outcome, posted, page);
  EXPECT_EQ(OwnersTotals(), posted);
  ExpectLeftAsFound(/*owner_posted=*/true);
}

// The owner's program died and left its log, and the log's index is then lost: SQLite, which would make a new
// one beside the books, is not let try.
TEST_P(SharedBooks, ALogWithoutItsIndexIsRefusedToAClerkWhoMayOnlyRead) {
  if (std::string(GetParam().journal_mode) != "WAL") GTEST_SKIP() << "A rollback journal has no index.";
  const Outcome killed = Shell(
      kOwnerPostsAndStaysIn + "kill -KILL $owner; touch hecho; wait; rm hecho abierto libros/libros.db-shm",
      folder);
  EXPECT_EQ(killed.errors, "");
  ExpectRefused(Shell(kClerk + kThroughTheLink, folder), "libros/libros.db-shm (falta uno de los dos");
  EXPECT_EQ(Shell("ls -A libros", folder).out, "libros.db\nlibros.db-wal\n");
  ExpectLeftAsFound(/*owner_posted=*/true);
}

// SQLite keeps the log beside the name that its writer opened the books by, so that a clerk who cannot take
// part in SQLite's locks could not find it by another of their names. An account that may write to them is not
// refused.
TEST_P(SharedBooks, BooksWithAnotherNameAreRefusedToAClerkWhoMayOnlyRead) {
  Shell("ln libros/libros.db otro.db", folder);
  for (const std::string& report : {kTrialBalance, Replace(kTrialBalance, "libros/libros.db", "otro.db")}) {
    ExpectRefused(Shell(kClerk + report, folder), "tienen 2 nombres (enlaces duros)");
  }
  ExpectPrinted(Shell(kTrialBalance, folder), OwnersTotals());
  Shell("rm otro.db salida/balance.txt", folder);
  ExpectLeftAsFound();
}

// The owner posts while the clerk's run writes its pages. A reader that still held the books then would leave
// the owner's log beside them until the last reader ended.
TEST_P(SharedBooks, AReportLetsGoOfThemBeforeItWritesItsPages) {
  const Outcome outcome =
      Shell(kClerk + Replace(kTrialBalance, ".txt", ".pdf") + " --set QEV:NCOPIAS=40 & report=$!\n" +
                kStoppedOnceItWrites + kOwner + kPosting + "\nls -A libros; kill -CONT $report; wait $report",
            folder);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.out, "parado\nlibros.db\n");
  ExpectLeftAsFound(/*owner_posted=*/true);
}

// The clerk's run began while nobody had the books open, and is stopped in mid-report; the owner opens them,
// posts and folds the posting into the file. With a rollback journal, the owner waits for the report instead.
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
  const Lines committed = OwnersTotals();
  const Outcome stopped = Shell(
      "(echo \"" + kHalfAPosting + "\"; until [ -e hecho ]; do sleep 0.05; done) | " + std::string(kOwner) +
          "sqlite3 libros/libros.db >abierto & owner=$!\n"
          "until [ -s abierto ]; do sleep 0.05; done; kill -KILL $owner\n"
          "while kill -0 $owner 2>/dev/null; do sleep 0.05; done\n" +
          kClerk + kTrialBalance + "; status=$?; touch hecho; wait; rm hecho abierto; exit $status",
      folder);
  if (const char* refusal = GetParam().refusal_after_a_posting_stopped_half_way) {
    ExpectRefused(stopped, refusal);
  } else {
    ExpectPrinted(stopped, committed);
  }
  EXPECT_EQ(OwnersTotals(), committed);
  ExpectLeftAsFound(/*owner_posted=*/true);
  ExpectPrinted(Shell(kClerk + kTrialBalance, folder), OwnersTotals());
}

// One program of the owner's posts through one connection that it keeps open, and folds its log into the file
// every few postings, while the clerk reports by either name in turn. Each report prints totals that are equal,
// and no older than what the owner read just before it began, nor newer than what it read just after.
TEST_P(SharedBooks, EveryReportWhileTheOwnerPostsIsOfOneMoment) {
  const Outcome reports = Shell(
      "(echo \"PRAGMA wal_autocheckpoint = 4; SELECT 'abierto';\"\n"
      " until [ -e hecho ]; do echo \"" +
          kPostingStatements + "\"; sleep 0.05; done) | " + kOwner +
          "sqlite3 -cmd '.timeout 20000' libros/libros.db >abierto & owner=$!\n"
          "until [ -s abierto ]; do sleep 0.05; done\n"
          "for run in $(seq 6); do for report in '" +
          kTrialBalance + "' '" + kThroughTheLink + "'; do\n  before=$(" + kOwnersTotals + ")\n  if " + kClerk +
          "$report 2>salida/errores; then\n    echo \"$before|$(grep TOTALES salida/balance.txt)|$(" +
          kOwnersTotals +
          ")\"\n  else cat salida/errores; fi\n"
          "done; done\ntouch hecho; wait $owner",
      folder);
  EXPECT_EQ(reports.errors, "");
  const Lines lines = Split(reports.out, '\n');
  EXPECT_EQ(lines.size(), 12u) << reports.out;
  for (const std::string& line : lines) {
    const Lines parts = Split(line, '|');
    ASSERT_EQ(parts.size(), 3u) << line;
    const Lines before = AmountsOf(parts[0]), printed = Totals(parts[1]), after = AmountsOf(parts[2]);
    ASSERT_EQ(printed.size(), 2u) << line;
    EXPECT_EQ(printed[0], printed[1]) << line;
    EXPECT_LE(std::stod(before[0]), std::stod(printed[0])) << line;
    EXPECT_LE(std::stod(printed[0]), std::stod(after[0])) << line;
  }
  Shell("rm -f hecho", folder);
  ExpectLeftAsFound(/*owner_posted=*/true);
  ExpectPrinted(Shell(kClerk + kThroughTheLink, folder), OwnersTotals());
}

INSTANTIATE_TEST_SUITE_P(, SharedBooks,
                         testing::Values(Sharing{"SharedFolder", "1777", "WAL", nullptr, kChanged},
                                         Sharing{"ReadOnlyFolder", "755", "WAL", nullptr, kChanged},
                                         Sharing{"ReadOnlyFolderAndRollbackJournal", "755", "DELETE",
                                                 "un programa que escribía en ellos se detuvo a medias",
                                                 nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two accounts print page images of two companies into one folder that they share, and whose files each may
// write, under one name, as the output dialog offers the report's title to both. Whichever takes the names last
// leaves its whole set, byte for byte as it prints alone (the pages name the account that prints them).
TEST(SharedFolder, TwoRunsIntoOneNameLeaveOneRunsWholeSet) {
  const Folder folder;
  const std::string page_images =
      "talverin run Vorb2:RptSACP --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=5 "
      "--set GLO:TIP_INF=Detallado --db libros.db --destination MetaFile ";
  const Outcome made = Shell(
      "chmod 755 . && talverin demo --movements 300 --db libros.db && sqlite3 libros.db \"INSERT INTO USU "
      "(USUARIO, GRUPO) VALUES ('nobody', 'ADM'), ('daemon', 'ADM')\"\n"
      "mkdir -m 777 salida\n" +
          std::string(kOwner) + page_images +
          "--company 01 --output salida/x && cp -a salida solo01 && rm salida/*\n" + kClerk + page_images +
          "--company 02 --output salida/x && cp -a salida solo02 && rm salida/*",
      folder);
  ASSERT_EQ(made.status, 0) << made.errors;
  const std::string sets_alike =
      "alike() { (cd $1 && ls -A && cat *) | cmp -s - <(cd salida && ls -A && cat *); }\n";
  const Outcome rounds = Shell("umask 0; bash -c '" + sets_alike +
                                   "for round in $(seq 8); do\n"
                                   "  " +
                                   kOwner + page_images +
                                   "--company 01 --output salida/x & owner=$!\n"
                                   "  " +
                                   kClerk + page_images +
                                   "--company 02 --output salida/x || echo el empleado falló\n"
                                   "  wait $owner || echo el dueño falló\n"
                                   "  alike solo01 && echo 01 || { alike solo02 && echo 02; } || ls -A salida\n"
                                   "done'",
                               folder);
  EXPECT_EQ(rounds.errors, "");
  for (const std::string& line : Split(Trim(rounds.out), '\n')) EXPECT_THAT(line, testing::AnyOf("01", "02"));
  EXPECT_EQ(Split(Trim(rounds.out), '\n').size(), 8u);
}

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
