/*
 * Runs whole procedures, mostly the window Vorb2_WinRptSACP and the report Vorb2_RptSACP, against
 * test books and a scripted screen. A test sets the parameters in glo, tells the screen which
 * device to choose and when to cancel, runs the procedure, and then reads GLOBALRESPONSE, what the
 * screen recorded and the files in the output folder. Parameters, request and response are global,
 * so a run can see what an earlier one left. The tests of RangeSum at the end feed it directly,
 * with no books.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "frame/balance.h"
#include "frame/run_document.h"
#include "platform/data/globals.h"
#include "platform/output/plain/text_printer.h"
#include "platform/runtime/pending_file.h"
#include "platform/services/gruv.h"
#include "reports/balances/procedures.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// A row of SCC names a group, a control, and a code of a digit for the request and a letter: D
// disables and X hides, in either case. So '2D' leaves ?GLO:MES enabled until the window opens
// under Request::Change, and the row of OTRO, which is not the user's group, has no effect.
constexpr const char* kSecuredControls = R"(
  INSERT INTO SPR VALUES ('CONTABILIDAD', 'Vorb2:WinRptSACP', '1');
  INSERT INTO SCC SELECT 'CONTABILIDAD', 'Vorb2:WinRptSACP', * FROM (VALUES
    ('ADM', '?GLO:ANO', '1d'), ('ADM', '?glo:cuenta', '1X'), ('ADM', '?GLO:MES', '2D'), ('OTRO', '?glo:nvl', '1D'));
)";

TEST(ParameterWindow, SecurityDisablesAndHidesForTheUsersGroup) {
  const Books books(kSecuredControls);
  ScriptedScreen screen(books);
  screen.Play(Vorb2_WinRptSACP, {ExpectEnabled("?GLO:ANO", false), ExpectEnabled("?GLO:MES"),
                                 ExpectEnabled("?glo:nvl"), Type("?GLO:TODAS_CUE", "1"),
                                 ExpectVisible("?glo:cuenta1"), ExpectVisible("?glo:cuenta", false)});

  GLOBALREQUEST = Request::Change;
  screen.Play(Vorb2_WinRptSACP, {ExpectEnabled("?GLO:MES", false)});

  books.Execute("UPDATE SPR SET SEGURIDAD = '0'");
  screen.Play(Vorb2_WinRptSACP, {ExpectEnabled("?GLO:ANO")});
}

TEST(ParameterWindow, WithoutTheRightItNeitherOpensNorTouchesAGlobal) {
  const Books books("DELETE FROM PER");
  ScriptedScreen screen(books);
  glo.ANO = "2024";
  Vorb2_WinRptSACP();
  EXPECT_EQ(glo.ANO, "2024");
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
  EXPECT_THAT(screen.messages, ElementsAre(testing::HasSubstr("no tiene permiso")));
}

TEST(ParameterWindow, WithNoneOfTheFourRightsALookupOnlyShows) {
  const Books books("UPDATE USU SET A_ADI = 0, A_MOD = 0, A_BOR = 0, A_VERONLY = 0");
  ScriptedScreen screen(books);
  // Pressing ?List picks nothing: the title shows the lookup still open, and after it is closed
  // the level is still empty.
  screen.Play(Vorb2_WinRptSACP, {Press("?CallLookup:2"), ExpectVisible("?Select", false), Press("?List"),
                                 ExpectTitle("Niveles de cuenta"), CloseWindow(), ExpectShown("?glo:nvl", "")});

  // Under Request::View the button opens no lookup, so the title is still that of the window
  // itself.
  GLOBALREQUEST = Request::View;
  screen.Play(Vorb2_WinRptSACP, {Press("?CallLookup:2"), ExpectTitle("Balance de Comprobacion")});
}

TEST(ReportProcedure, ACancelledReportDeliversNothing) {
  const Books books;
  ScriptedScreen screen(books);
  glo.ANO = "2024";
  glo.MES = "02";
  glo.NVL = 1;
  screen.device = {.destination = "archivo", .file = books.output() / "informe"};
  screen.cancel_progress = true;
  Vorb2_RptSACP();
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
  EXPECT_THAT(screen.pages, IsEmpty());
  EXPECT_THAT(books.output().Files(), IsEmpty());

  // The same run without the cancel delivers its file, with .syt added to the name, so it was the
  // cancel that kept the folder empty.
  screen.cancel_progress = false;
  Vorb2_RptSACP();
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  EXPECT_THAT(books.output().Files(), ElementsAre("informe.syt"));
}

// The printer "Texto", and an export of a line for each row.
class PlainDevices : public Devices {
 public:
  // Registers the object for as long as it lives, so a test must declare it before it runs a
  // report.
  PlainDevices() { UseDevices(this); }
  ~PlainDevices() override { UseDevices(nullptr); }

  std::vector<std::string> Printers() override { return {kTextPrinter}; }
  void Print(const PageSpool& pages, const PrintJob& job) override { PrintText(pages, job); }
  void DrawMetafiles(const PageSpool&, const ByteSink&) override {}
  std::string Mail(const Letter&) override { return ""; }
  std::string Export(const ExportTable& table, const std::string&, const std::string& name) override {
    PendingFile file(name);
    // An exception out of ForEach skips the Commit below, the step that delivers the file.
    table.QDAT.ForEach([&](const ExportRow&) { file.Write("fila\n"); });
    file.Commit();
    return name;
  }
};

TEST(ReportProcedure, PrintingShowsItsPagesAndACancelledPrintLeavesNoFile) {
  const Books books;
  ScriptedScreen screen(books);
  const PlainDevices devices;
  const auto print_into = [&](const std::string& name) {
    glo.ANO = "2024";
    glo.MES = "02";
    glo.NVL = 1;
    screen.device = {
        .destination = "Disco", .printer = kTextPrinter, .file = books.output() / name, .copies = 2};
    screen.progress_shown.clear();
    Vorb2_RptSACP();
  };
  screen.prints = true;

  print_into("balance.txt");
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  ASSERT_EQ(screen.pages.size(), 1);
  // The one page in two copies counts as two pages to print.
  EXPECT_THAT(screen.progress_shown, Contains("Imprimiendo página 1 de 2"));
  EXPECT_THAT(books.output().Files(), ElementsAre("balance.txt"));

  // Cancels only once printing has begun. A flag set from the start would stop the report while it
  // is still being built, and the print would never be reached.
  screen.on_progress = [&] {
    screen.cancel_progress = screen.progress_shown.back().starts_with("Imprimiendo");
  };
  print_into("cancelado.txt");
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
  EXPECT_THAT(books.output().Files(), ElementsAre("balance.txt"));
}

TEST(ReportProcedure, AnExportShowsItsProgressAndACancelledOneLeavesThePreviewOpen) {
  const Books books;
  ScriptedScreen screen(books);
  const PlainDevices devices;
  glo.ANO = "2024";
  glo.MES = "02";
  glo.NVL = 1;
  screen.device = {.destination = "Impresora"};
  const auto export_into = [&](const PrintPreviewClass& preview, const std::string& name) {
    screen.export_choice = ExportChoice{.format = "ASCII", .name = books.output() / name};
    screen.progress_shown.clear();
    preview.on_export();
  };
  // The cancel is set inside the preview, so the report itself completes. The second export runs
  // from the same preview and shows that the cancelled one left it usable.
  screen.on_preview = [&](const PrintPreviewClass& preview) {
    screen.cancel_progress = true;
    export_into(preview, "cancelado.csv");
    screen.cancel_progress = false;
    export_into(preview, "balance.csv");
  };

  Vorb2_RptSACP();
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  EXPECT_THAT(screen.progress_shown, ElementsAre("Exportando parte 1 de 1"));
  EXPECT_THAT(books.output().Files(), ElementsAre("balance.csv"));
  EXPECT_THAT(screen.messages, ElementsAre("Exportacion: Se exportó a " + books.output() / "balance.csv"));
  EXPECT_THAT(screen.messages_over_progress, IsEmpty());
  EXPECT_THAT(screen.offered_files, ElementsAre("Balance de Prueba", "Balance de Prueba", "Balance de Prueba"));
}

TEST(ReportProcedure, ALetterIsTitledForItsReportAndToldOfOnceTheProgressWindowIsGone) {
  const Books books;
  ScriptedScreen screen(books);
  struct Post : PlainDevices {
    std::string Mail(const Letter& letter) override {
      subjects.push_back(letter.subject);
      return "El informe se envió a ana@example.com";
    }
    Lines subjects;
  } const post;
  glo.ANO = "2024";
  glo.MES = "02";
  glo.NVL = 1;
  screen.device = {.destination = "Email", .file = books.output() / "hojas"};
  Vorb2_RptSACP();
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  EXPECT_THAT(post.subjects, ElementsAre("Balance de Prueba - Andina S.A.S."));
  EXPECT_THAT(screen.messages, ElementsAre("Correo: El informe se envió a ana@example.com"));
  EXPECT_THAT(screen.messages_over_progress, IsEmpty());
}

TEST(RunDocument, ExplainsOnlyTheFailuresThatItKnows) {
  const Books books;
  ScriptedScreen screen(books);
  // Three results give a single message, so the others pass in silence. The blanks after the file
  // name are cut.
  for (const int result : {31, 26, 33}) {
    screen.opener_result = result;
    RunDocument("saldos.rru  ");
  }
  EXPECT_THAT(screen.messages, ElementsAre("No program associated with this file\r\nsaldos.rru"));
}

TEST(Gruv, FindsAReferenceTableInAnyCaseAndInThePlural) {
  const Books books("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Larga', '1234567')");
  const ScriptedScreen screen(books);
  EXPECT_EQ(VERDTR("UBICACIONES"), "Ubicacion");
  EXPECT_EQ(VERDTR("Area"), "");
  EXPECT_EQ(VERDTR("CCosto "), "Ccosto");
  // A lookup that finds its table leaves the row in dtr.
  EXPECT_EQ(dtr.IND_CIA, 1);
  // A value that is found is cut to five characters; the default serves only for a variable that
  // is missing.
  EXPECT_EQ(LEERVSV({.name = "Larga", .default_value = "S"}), "12345");
  EXPECT_EQ(LEERVSV({.name = "Falta", .default_value = "S"}), "S");
}

// A key that first has a row in a later period brings its opening balance with it.
TEST(RangeSum, EachKeyOpensWithItsEarliestPeriodWhateverTheOrder) {
  const auto cents = Amount::FromCents;
  const std::string_view a[] = {"a"}, b[] = {"b"};
  // The first of the three amounts is the opening balance. The earliest period of a is 2023-12,
  // whose two rows open with 60 + 40 = 100; the 150 and 157 of its later periods are ignored. With
  // the 30 of b that makes 130. The other amounts count from every row: 7 + 50 = 57 and 5 + 2 = 7.
  RangeSum sum;
  sum.Add(a, {"2024", "01"}, {cents(150), cents(7), cents(0)});
  sum.Add(a, {"2023", "12"}, {cents(60), cents(50), cents(0)});
  sum.Add(b, {"2024", "02"}, {cents(30), cents(0), cents(5)});
  sum.Add(a, {"2024", "02"}, {cents(157), cents(0), cents(2)});
  sum.Add(a, {"2023", "12"}, {cents(40), cents(0), cents(0)});
  EXPECT_EQ(sum.total(), (Balance{cents(130), cents(57), cents(7)}));
}

// The pieces tell the keys apart, not only their letters: "a" then "b" is not "ab" then nothing.
TEST(RangeSum, KeysOfTheSameLettersInOtherPiecesAreOtherKeys) {
  const auto cents = Amount::FromCents;
  const std::string_view split[] = {"a", "b"}, whole[] = {"ab", ""}, longer[] = {"a", "b", ""};
  // The keys open with 100 + 40 + 2 = 142, and the 1000 is ignored as a later period of split. An
  // empty last piece counts too: if it did not, longer would merge with split and its 2 would be
  // lost.
  RangeSum sum;
  sum.Add(split, {"2024", "01"}, {cents(100), {}, {}});
  sum.Add(whole, {"2024", "02"}, {cents(40), {}, {}});
  sum.Add(longer, {"2024", "03"}, {cents(2), {}, {}});
  sum.Add(split, {"2024", "03"}, {cents(1000), {}, {}});
  EXPECT_EQ(sum.total().opening, cents(142));
}

// Thousands of keys, met again in an earlier and a later period after the table has grown many times.
TEST(RangeSum, FindsEachOfManyKeysAgainAsItGrows) {
  const auto cents = Amount::FromCents;
  std::vector<std::string> names;
  for (int at = 0; at < 5000; ++at) names.push_back("9002" + std::to_string(at * 7919));
  const auto add = [&](RangeSum& sum, int at, const char* month, int opening) {
    const std::string_view key[] = {"01", names[at], at % 3 == 0 ? "BOG" : ""};
    sum.Add(key, {"2024", month}, {cents(opening), cents(1), {}});
  };
  RangeSum sum;
  for (int at = 0; at < 5000; ++at) add(sum, at, "02", 1);
  for (int at = 0; at < 5000; at += 2) add(sum, at, "01", 2);
  for (int at = 0; at < 5000; ++at) add(sum, at, "03", 100);
  // The 2500 even keys open with the 2 of month 01 and the 2500 odd ones with the 1 of month 02,
  // which makes 7500; the 100 of month 03 is never an opening. One cent a call makes 5000 + 2500 +
  // 5000 = 12500.
  EXPECT_EQ(sum.total(), (Balance{cents(7500), cents(12500), {}}));
  // Settle closes the keys met so far, so key 1 counts as new and adds its 30 to the 7500. Without
  // it the 30 would replace the 1 that the key opened with and give 7529.
  sum.Settle();
  add(sum, 1, "01", 30);
  EXPECT_EQ(sum.total().opening, cents(7530));
}

}  // namespace
}  // namespace talverin::test
