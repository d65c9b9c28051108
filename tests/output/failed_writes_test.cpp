/*
 * Checks that output which cannot be finished leaves the folder as it was. Each kind of output is
 * written over an earlier file while a file size limit or an interrupt stops it; afterwards that
 * file must be the only one there, with its old contents. The last test aims whole runs at
 * devices, pipes and a socket, and expects a refusal that leaves them in place.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/output/system_devices.h"
#include "platform/runtime/failure.h"
#include "tests/output/fixtures.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the action with the process's file size limit lowered to the given bytes and returns what
// FailureOf caught. With SIGXFSZ ignored, a write past the limit fails with an error instead of
// killing the test. Only the soft limit drops; the hard one stays, so the usual limit can be put
// back without privileges.
std::string FailureUnderSizeLimit(rlim_t bytes, const std::function<void()>& action) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit lowered{bytes, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &lowered);
  const std::string failure = FailureOf(action);
  setrlimit(RLIMIT_FSIZE, &usual);
  return failure;
}

class FailedWrites : public testing::TestWithParam<std::pair<std::string, std::string>> {
 protected:
  FailedWrites() {
    // Rows 0, 100 and 200 also become pages, so the printers get three pages and the exports 300
    // rows.
    for (int row = 0; row < 300; ++row) {
      const std::string text = std::to_string(row * 7919) + std::string(300, 'x');
      table.QDAT.Add({text});
      Page page;
      page.Add(TextAt(1000, 2000), text);
      if (row % 100 == 0) pages.Add(page);
    }
    std::ofstream(file) << "anterior";
  }

  void Write() {
    if (kind == kPdfPrinter || kind == kTextPrinter) return SystemDevices().Print(pages, {kind, file});
    SystemDevices().Export(table, kind, file);
  }

  // The list must match exactly, so a working file left behind fails the test too.
  void ExpectOnlyTheEarlierFile() {
    EXPECT_THAT(folder.Files(), ElementsAre(GetParam().second));
    EXPECT_TRUE(FileContents(file) == "anterior");
  }

  const Folder folder;
  const std::string kind = GetParam().first, file = folder / GetParam().second;
  ExportTable table{.QHL = {{1, "Texto", 100, "@s"}}};
  PageSpool pages{{}};
};

// The limit also stops the libraries' temporary files, which are far larger than what they compress to.
TEST_P(FailedWrites, AtAnyPointLeaveTheEarlierFile) {
  // An unhindered write measures the full size, then the earlier contents are put back. A file of
  // 10,000 bytes would be tried at 0, 5,000 and 9,980 bytes: at the start, midway and just before
  // the end.
  Write();
  const rlim_t size = std::filesystem::file_size(file);
  std::ofstream(file) << "anterior";
  std::vector<rlim_t> limits{0, size / 2, size - 20};
  // Each row's text has at least 301 characters, 90,300 in all, so the limit of 90,000 falls just
  // short of them.
  if (kind == "EXCEL") limits.insert(limits.end(), {size * 2, 300 * 300});
  for (const rlim_t limit : limits) {
    EXPECT_EQ(FailureUnderSizeLimit(limit, [this] { Write(); }),
              "No se pudo escribir " + file + ": el archivo supera el tamaño permitido")
        << limit;
    ExpectOnlyTheEarlierFile();
  }
}

TEST_P(FailedWrites, AnInterruptLeavesTheEarlierFile) {
  const auto interrupted_write = [this] {
    CatchInterrupts();
    // The signal arrives before the write begins, and Write must answer it with ProgramEnd. If it
    // returned normally, the child would not exit and the death test would fail.
    std::raise(SIGINT);
    try {
      Write();
    } catch (const ProgramEnd&) {
      ExpectOnlyTheEarlierFile();
      // _Exit runs no destructors, so the child removes its folder itself. Its status is 0 only if
      // the expectations above held.
      std::filesystem::remove_all(folder.path());
      std::_Exit(HasFailure());
    }
  };
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(interrupted_write(), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Outputs, FailedWrites,
                         testing::Values(std::pair("PDF", "a.pdf"), std::pair("Texto", "a.txt"),
                                         std::pair("HTML", "a.html"), std::pair("EXCEL", "a.xlsx"),
                                         std::pair("WORD", "a.docx"), std::pair("ASCII", "a.csv"),
                                         std::pair("XML", "a.xml")));

// Opening a pipe would wait for a reader, and writing into a device or renaming over it would reach what it
// stands for; the run is refused before it writes a page image.
TEST(SpecialFiles, AreRefusedAtOnceAndLeaveNoPageImagesWithoutTheirIndex) {
  const Books books = SalesBooks();
  Shell(
      "ln -s /dev/full b.pdf; mkfifo b.wsy b.txt; ln -s /dev/null b.syt\n"
      "python3 -c 'import socket; socket.socket(socket.AF_UNIX).bind(\"c.xlsx\")'",
      books.output());
  const std::pair<std::string, std::string> cases[] = {
      {"--output b.pdf", "b.pdf: es un dispositivo"},
      {"--output b.txt", "b.txt: es una tubería"},
      {"--destination MetaFile --output b", "b.wsy: es una tubería"},
      {"--destination Email --output b", "b.wsy: es una tubería"},
      {"--destination Archivo --output b", "b.syt: es un dispositivo"},
      {"--export EXCEL --output c.pdf", "c.xlsx: es un socket"},
  };
  for (const auto& [words, refusal] : cases) {
    // The timeout turns a run that hangs on a pipe into a failed status.
    const Outcome run = Shell("XDG_CONFIG_HOME=$PWD/.settings timeout 10 talverin run " + kSalesBalance +
                                  words + " --company 01 --db " + books.file(),
                              books.output());
    EXPECT_EQ(run.status, 1) << words;
    EXPECT_EQ(run.errors, "No se escribió " + refusal + ", no un archivo\n") << words;
    EXPECT_THAT(books.output().Files(), ElementsAre("b.pdf", "b.syt", "b.txt", "b.wsy", "c.xlsx")) << words;
  }
  // Without -L stat describes the links themselves, with it what they lead to, so neither may have
  // been replaced.
  EXPECT_EQ(
      Shell("stat -c %F b.pdf b.syt; stat -L -c %F b.pdf b.syt b.txt b.wsy c.xlsx", books.output()).out,
      "symbolic link\nsymbolic link\ncharacter special file\ncharacter special file\nfifo\nfifo\nsocket\n");
}

}  // namespace
}  // namespace talverin::test
