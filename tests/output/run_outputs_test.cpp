#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "platform/runtime/text.h"
#include "tests/output/fixtures.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The status of a script that found no way to mount its small disk.
constexpr int kNoSmallDisk = 77;

class RunOutputs : public testing::Test {
 protected:
  // The sales balance from these books, with no mail server, in the output folder.
  std::string Run(const std::string& words, const std::string& books_file) const {
    return "env XDG_CONFIG_HOME=$PWD/.settings talverin run " + kSalesBalance + "--company 01 --db " +
           books_file + " " + words;
  }
  Outcome Shell(const std::string& command) const { return test::Shell(command, books.output()); }

  // Whatever a case does, the books stay as they were and no hidden file of ours stays behind.
  void TearDown() override {
    EXPECT_TRUE(FileContents(books.file()) == books_bytes);
    EXPECT_THAT(HiddenFiles(), IsEmpty());
  }

  Lines HiddenFiles() const {
    Lines hidden;
    for (const std::string& name : books.output().Files()) {
      if (name.starts_with(".talverin-")) hidden.push_back(name);
    }
    return hidden;
  }

  const Books books = SalesBooks();
  const std::string books_bytes = FileContents(books.file());
};

TEST_F(RunOutputs, NeverWriteOrRemoveTheBooksHoweverTheyAreNamed) {
  struct Case {
    std::string books, before, words;
  };
  const Case cases[] = {
      {"libros.txt", "", "--output libros.txt"},
      {"libros.txt", "mkdir otra", "--output otra/../libros.txt"},
      {"libros.txt", "ln -s libros.txt enlace.txt", "--output enlace.txt"},
      {"libros.txt", "ln libros.txt copia.txt", "--output copia.txt"},
      {"libros.db", "ln -s libros.db-wal registro.txt", "--output registro.txt"},
      {"libros.db", "ln -s libros.db-journal diario.pdf", "--output diario.pdf"},
      {"libros.db", "ln -s libros.db-shm memoria.txt", "--output memoria.txt"},
      {"libros.syt", "", "--destination Archivo --output libros"},
      {"x.wsy", "", "--destination MetaFile --output x"},
      {"x001.wmf", "", "--destination MetaFile --output x"},
      {"x002.wmf", "touch x001.wmf", "--destination MetaFile --output x"},
      {"x.eml", "", "--destination Email --output x"},
      {"x.xlsx", "", "--destination Archivo --export EXCEL --output x"},
      {"x.csv", "", "--export ASCII --output x.pdf"},
  };
  for (const Case& each : cases) {
    Shell("rm -rf * .[!.]*; cp " + books.file() + " " + each.books + "; " + each.before);
    const Outcome run = Shell(Run(each.words, each.books));
    EXPECT_EQ(run.status, 1) << each.words;
    EXPECT_THAT(run.errors, HasSubstr("es parte de los libros " + books.output() / each.books)) << each.words;
    EXPECT_TRUE(FileContents(books.output() / each.books) == books_bytes) << each.words;
    EXPECT_THAT(HiddenFiles(), IsEmpty()) << each.words;
  }
}

TEST_F(RunOutputs, OfPageImagesReplaceTheWholeEarlierSet) {
  const Books sample = Books::Sample();
  const std::string to_page_images = "--destination MetaFile --output x";
  const auto expect_one_page = [this](const Outcome& run, Lines letter) {
    EXPECT_EQ(run.status, 0) << run.errors;
    Lines files = {"x.wsy", "x001.wmf", "x023.txt", "x2.wmf", "xa001.wmf"};
    files.insert(files.begin(), letter.begin(), letter.end());
    EXPECT_THAT(books.output().Files(), testing::ElementsAreArray(files));
    EXPECT_THAT(Split(FileContents(books.output() / "x.wsy"), '\n'),
                ElementsAre(HasSubstr("#REPORT"), "x001.wmf"));
  };
  // The sample's detailed balance fills 21 pages. Of those, some were taken away by hand, and a page of a still
  // longer run follows them.
  const Outcome earlier = Shell(Run(to_page_images, sample.file()));
  ASSERT_THAT(books.output().Files(), testing::Contains("x021.wmf")) << earlier.errors;
  Shell("rm x002.wmf x020.wmf; echo anterior > x022.wmf; touch x2.wmf xa001.wmf x023.txt");
  expect_one_page(Shell(Run(to_page_images, books.file())), {});

  // Each report of a run sends its own letter, so the one page of the catalogue of cities follows the balance's
  // 21 into the folder.
  expect_one_page(Shell(Run("Vorb2:RptCIU --destination Email --output x", sample.file())), {"x.eml"});
}

TEST_F(RunOutputs, LeftHiddenByAKilledRunGoWithTheNextRunIntoTheFolder) {
  const Books sample = Books::Sample();
  // The text file is begun before the first row is read, and these many rows keep the report busy after it.
  sample.Execute(
      "INSERT INTO SAC (COMPANIA,ANO,MES,CUENTA) WITH RECURSIVE T(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM T"
      " WHERE N < 50000) SELECT '01','2024','02','1' FROM T");
  const Outcome killed =
      Shell(Run("--destination Archivo --output x", sample.file()) +
            " & report=$!\n"
            "until ls .talverin-* >/dev/null 2>&1 || ! kill -0 $report; do sleep 0.01; done\n"
            "kill -KILL $report; wait $report");
  EXPECT_EQ(killed.status, 128 + SIGKILL);
  ASSERT_THAT(HiddenFiles(), ElementsAre(testing::StartsWith(".talverin-")));

  // One of another machine may still be written there.
  Shell("touch .talverin-otra-1-1");
  const Outcome next = Shell(Run("--output x.pdf", books.file()));
  EXPECT_EQ(next.status, 0) << next.errors;
  EXPECT_THAT(books.output().Files(), ElementsAre(".talverin-otra-1-1", "x.pdf"));
  Shell("rm .talverin-otra-1-1");
}

TEST_F(RunOutputs, AreOnTheDiskBeforeTheyTakeTheirNames) {
  if (Shell("strace -o /dev/null true").status != 0) GTEST_SKIP() << "strace cannot trace on this machine";
  // The leak checker would trace the program itself, which strace already does.
  const Outcome run =
      Shell("ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0 strace -f -y -qq -e trace=fsync,rename -o trace " +
            Run("--destination Archivo --export ASCII --output x", books.file()));
  ASSERT_EQ(run.status, 0) << run.errors;

  Lines synced, renamed;
  for (const std::string& call : Split(FileContents(books.output() / "trace"), '\n')) {
    const std::size_t start = call.find('<') + 1, end = call.find('>');
    if (call.find("fsync(") != call.npos) synced.push_back(call.substr(start, end - start));
    if (call.find("rename(") != call.npos) {
      const std::string working = call.substr(call.find('"') + 1, call.find("\",") - call.find('"') - 1);
      EXPECT_THAT(synced,
                  testing::Contains(testing::EndsWith(std::filesystem::path(working).filename().string())))
          << call;
      renamed.push_back(call);
    }
  }
  // The main file last, so that it is new only once the whole set is.
  ASSERT_EQ(renamed.size(), 2);
  EXPECT_THAT(renamed.back(), HasSubstr(", \"x.syt\")"));
  ASSERT_THAT(synced, testing::Not(IsEmpty()));
  EXPECT_EQ(synced.back(), books.output().path());
}

// A tiny disk of its own for the script, which starts in it with the files of the output folder's "antes".
Outcome OnSmallDisk(const Folder& folder, const std::string& script) {
  const std::string no_disk = " 2>/dev/null || exit " + std::to_string(kNoSmallDisk) + "\n";
  return Shell("mkdir -p disco antes\nunshare -m true" + no_disk + "unshare -m sh -e <<'END'\n" +
                   "mount -t tmpfs -o size=1m tmpfs disco" + no_disk +
                   "cd disco\n"
                   "fill_leaving() { head -c $(( ($(df -k . | awk 'NR == 2 { print $4 }') - $1) * 1024 ))"
                   " /dev/zero > relleno; }\n" +
                   script + "\nEND",
               folder);
}

TEST_F(RunOutputs, ThatFailOnAFullDiskLeaveTheEarlierRunsFilesAsTheyWere) {
  const std::string export_run = Run("--destination Archivo --export EXCEL --output x", books.file());
  const Outcome outcome = OnSmallDisk(books.output(), export_run + " 2>/dev/null\n" +
                                                          "cp x.syt x.xlsx ../antes\n"
                                                          "fill_leaving 4\n" +
                                                          export_run +
                                                          " --set GLO:TIP_INF=Resumido 2>../errores || true\n"
                                                          "ls -A > ../carpeta; cp x.syt x.xlsx ..");
  if (outcome.status == kNoSmallDisk) GTEST_SKIP() << "this machine cannot mount a small file system";
  ASSERT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(FileContents(books.output() / "errores"),
            "No se pudo escribir x.xlsx: no queda espacio en el disco\n");
  EXPECT_EQ(FileContents(books.output() / "carpeta"), "relleno\nx.syt\nx.xlsx\n");
  for (const std::string file : {"x.syt", "x.xlsx"}) {
    EXPECT_TRUE(FileContents(books.output() / file) == FileContents(books.output() / ("antes/" + file)))
        << file;
  }
}

TEST_F(RunOutputs, SayWhatTheUserMustChangeInTheirOwnWordsOnce) {
  const std::string too_long(10'000, '7');
  const std::pair<std::string, std::string> usage_errors[] = {
      {"--set GLO:NVL=" + too_long, "El valor «" + too_long.substr(0, 59) +
                                        "…» no sirve para GLO:NVL. Escriba un número de hasta 3 cifras\n"},
      {"--set " + too_long, "--set espera NOMBRE=VALOR, no " + too_long.substr(0, 59) + "…\n"},
      {"--export " + too_long,
       "--export: «" + too_long.substr(0, 59) + "…» no es ninguno de HTML, EXCEL, WORD, ASCII, XML\n"},
      {"--" + too_long, "No existe la opción --" + too_long.substr(0, 57) + "…\n"},
      {"--set GLO:" + too_long + "=1", "Nombre desconocido: GLO:" + too_long.substr(0, 55) + "…\n"},
  };
  for (const auto& [words, message] : usage_errors) {
    const Outcome run = Shell(Run(words + " --output x.pdf", books.file()));
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, testing::StartsWith(message));
  }

  const std::string logo = MakeLogo(books.output());
  Shell("truncate -s 100 " + logo + "; mkfifo tuberia.png");
  const std::pair<std::string, std::string> logos[] = {
      {logo, "la imagen está dañada"},
      {books.output() / "falta.png", "no existe"},
      {books.output().path(), "no es un archivo"},
      {books.output() / "tuberia.png", "no es un archivo"},
  };
  for (const auto& [file, why] : logos) {
    for (const std::string words : {"--output x.pdf", "--destination MetaFile --output x"}) {
      const Outcome run = Shell(Run("--set QEV:LOGO=" + file + " " + words, books.file()));
      EXPECT_EQ(run.status, 0) << words;
      EXPECT_EQ(run.errors, "Logo: El logo " + file + " no se dibuja: " + why + "\n") << words;
    }
  }
}

// A line break would split the index's line that names a page, and the letter would attach other files.
TEST_F(RunOutputs, WithAControlCharacterInTheirNameAreRefused) {
  Shell("mkdir \"$(printf 'secreto\\nx')\"; echo anterior > secreto");
  const std::pair<std::string, std::string> cases[] = {
      {"--destination Email --output \"$(printf 'secreto\\nx/p')\"", "secreto\\nx/p.wsy"},
      {"--output \"$(printf 'a\\tb.pdf')\"", "a\\tb.pdf"},
      {"--destination Archivo --output \"$(printf '\\033[31mrojo')\"", "\\x1B[31mrojo.syt"},
  };
  for (const auto& [words, shown] : cases) {
    const Outcome run = Shell(Run(words, books.file()));
    EXPECT_EQ(run.status, 1) << words;
    EXPECT_EQ(run.errors,
              "No se escribió " + shown + ": el nombre tiene un carácter de control; elija otro nombre\n")
        << words;
    EXPECT_THAT(books.output().Files(), ElementsAre("secreto", "secreto\nx")) << words;
    EXPECT_EQ(FileContents(books.output() / "secreto"), "anterior\n");
  }
}

// Whoever may edit the books or name a file must not drive the terminal of whoever reports on them.
TEST_F(RunOutputs, QuoteTheBooksAndTheCommandLineWithTheirControlCharactersEscaped) {
  const Books damaged = SalesBooks();
  damaged.Execute("UPDATE SAC SET DEBITOS = char(27) || '[2J' || char(7)");
  const std::string company(120'000, '7');
  const std::string report =
      "env XDG_CONFIG_HOME=$PWD/.settings talverin run " + kSalesBalance + "--output x.pdf ";
  const std::pair<std::string, std::string> cases[] = {
      {report + "--company 01 --db " + damaged.file(),
       "Valor no válido en la columna DEBITOS: \\x1B[2J\\x07\n"},
      {report + "--company " + company + " --db " + books.file(),
       "La compañía " + company.substr(0, 59) + "… no existe en estos libros\n"},
      {report + "--company 01 --db \"$(printf 'libros\\033[2J\\a.db')\"", "libros\\x1B[2J\\x07.db"},
  };
  for (const auto& [words, message] : cases) {
    const Outcome run = Shell(words);
    EXPECT_EQ(run.status, 1) << message;
    EXPECT_THAT(run.errors, HasSubstr(message));
    EXPECT_EQ(run.errors.find_first_of("\x1B\x07"), std::string::npos) << message;
    EXPECT_LT(run.errors.size(), 400u) << message;
  }
}

// A pipe gives the settings only when someone writes into it, so a run that mails would wait for ever.
TEST_F(RunOutputs, TakeNoSettingsFromAPipe) {
  Shell("mkdir .settings && mkfifo .settings/talverin.ini");
  const Outcome run = Shell("timeout 10 " + Run("--destination Email --output x", books.file()));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.errors, "No se pudo leer " + books.output() / ".settings/talverin.ini" +
                            ": es una tubería, no un archivo\n");
  EXPECT_THAT(books.output().Files(), ElementsAre(".settings"));
}

// The export is written before the pages, which fail; the earlier export stays, and nobody hears otherwise.
TEST_F(RunOutputs, SayWhereTheExportWentOnlyOnceItHasItsName) {
  Shell("echo anterior > x.xlsx; mkfifo x.pdf");
  const Outcome failed = Shell(Run("--export EXCEL --output x.pdf", books.file()));
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.errors, "No se escribió x.pdf: es una tubería, no un archivo\n");
  EXPECT_EQ(FileContents(books.output() / "x.xlsx"), "anterior\n");

  Shell("rm x.pdf");
  const Outcome exported = Shell(Run("--export EXCEL --output x.pdf", books.file()));
  EXPECT_EQ(exported.status, 0);
  EXPECT_EQ(exported.errors, "Exportacion: Se exportó a x.xlsx\n");
  EXPECT_THAT(books.output().Files(), ElementsAre("x.pdf", "x.xlsx"));
}

}  // namespace
}  // namespace talverin::test
