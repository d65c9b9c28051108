/*
 * Checks how pages come out as text, PDF, paper and metafiles, and how TextFitter makes text fit
 * its box. The smaller tests build pages from marks and hand them to the fitter or a printer; the
 * larger ones run the sales balance. Results are read back with outside tools such as pdftotext
 * and wmf2svg, or with the Python scripts, so the files must make sense to other programs.
 */
#include <gmock/gmock.h>

#include <QImage>

#include "platform/output/plain/text_printer.h"
#include "platform/output/system_devices.h"
#include "platform/output/text_fitter.h"
#include "tests/output/fixtures.h"

namespace talverin::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

// The text starts at 1000, 2000 and the logo covers 1000 to 3000 across and 500 to 1500 down, in
// thousandths of an inch. The pixel checks of the PDF test depend on these places.
void AddPage(PageSpool& pages, const std::string& text) {
  Page page;
  page.Add(TextAt(2000, 5000, {.size = 24, .bold = true}), text);
  page.Add({.kind = Mark::Kind::Logo, .left = 1000, .top = 500, .width = 2000, .height = 1000});
  pages.Add(page);
}

TEST(TextFitter, CutsTextShrinksAmountsAndHangsTheParenthesis) {
  TextFitter fitter({});
  const std::string name = "Compañía Andina de Construcciones", amount = "123,456,789,012,345.00";
  // Plain text keeps its size and loses its end, while an amount, which must never lose a digit,
  // is made smaller instead.
  const FittedText cut = fitter.Fit(TextAt(0, 500), name);
  EXPECT_TRUE(cut.text.startsWith("Compa") && cut.Width() <= 500 && cut.scale == 1);
  EXPECT_LE(fitter.Fit(TextAt(0, 500), "Ωμέγα " + name).Width(), 500);

  const Mark column = TextAt(0, 500, {.align = Align::Right, .overflow = Overflow::Never});
  const FittedText shrunk = fitter.Fit(column, amount);
  EXPECT_EQ(shrunk.text.toStdString(), amount);
  // The box starts at 1000 and is 500 wide, so right-aligned text ends at 1500 once scaled.
  EXPECT_NEAR(shrunk.origin.x() + shrunk.Width() * shrunk.scale, 1500, 0.01);
  EXPECT_GE(shrunk.origin.x(), 1000);
  // Both start at the same place, so the closing parenthesis lies past the right edge and the
  // digits line up with those of positive amounts.
  EXPECT_NEAR(fitter.Fit(column, "(5.00)").origin.x(), fitter.Fit(column, "(5.00").origin.x(), 0.01);
}

// A cell of the text file's columns, each of them a character wide.
Mark CellAt(int top, int first_column, int columns, Align align) {
  constexpr int kColumnWidth = 48;
  return {.style = {.align = align},
          .left = static_cast<std::int16_t>(kPageMargin + first_column * kColumnWidth),
          .top = static_cast<std::int16_t>(top),
          .width = static_cast<std::int16_t>(columns * kColumnWidth),
          .height = 150};
}

TEST(Text, StartsEachCellAtItsColumnAndHangsTheParenthesis) {
  Page first, second;
  // "1,500.00" has 8 characters in columns 10 to 19, so it starts at 12. "(5.00)" ends its digits
  // at column 29 and puts the parenthesis at 30. "Total" leaves 15 of 20 columns free and starts
  // at 8. The second page begins with a form feed.
  first.Add(CellAt(100, 0, 10, Align::Left), "Caja");
  first.Add(CellAt(100, 10, 10, Align::Right), "1,500.00");
  first.Add(CellAt(100, 20, 10, Align::Right), "(5.00)");
  first.Add(CellAt(300, 0, 20, Align::Center), "Total");
  first.Add(CellAt(300, 24, 6, Align::Left), "Fin");
  second.Add(CellAt(100, 4, 8, Align::Right), "7.00");
  PageSpool pages({});
  pages.Add(first);
  pages.Add(second);
  const Folder folder;
  PrintText(pages, {.file = folder / "a.txt"});
  EXPECT_EQ(FileContents(folder / "a.txt"),
            "Caja        1,500.00     (5.00)\n"
            "        Total           Fin\n"
            "\f        7.00\n");
}

TEST(TextFitter, ShrinksALabelAsFarAsItStaysLegibleAndCutsTheRest) {
  TextFitter fitter({});
  const Mark label = TextAt(0, 1000, {.overflow = Overflow::Shrink});
  const std::string name = "Distribuidora de Materiales";
  const FittedText whole = fitter.Fit(label, name);
  // The two assertions check that the machine's font suits the test: the name must be too wide at
  // full size and fit at the least one. Otherwise the checks below would prove nothing.
  ASSERT_GT(whole.Width(), 1000);
  ASSERT_LT(whole.Width() * kLeastShrink, 1000) << "the name should fit at the least size";
  EXPECT_EQ(whole.text.toStdString(), name);
  EXPECT_NEAR(whole.Width() * whole.scale, 1000, 0.01);

  // At 600 characters or more the name does not fit even at the least size, so it is held at that
  // scale and its end is cut.
  std::string long_name = "Distribuidora";
  while (long_name.size() < 600) long_name += " Muy Larga";
  const FittedText cut = fitter.Fit(label, long_name);
  EXPECT_EQ(cut.scale, kLeastShrink);
  EXPECT_TRUE(long_name.starts_with(cut.text.toStdString()));
  EXPECT_LT(cut.text.size(), 100);
  EXPECT_LE(cut.Width() * cut.scale, 1000);
}

// U+50000 is no character at all, so that no machine has a font for it; an emoji outside the fonts is as
// absent.
TEST(TextFitter, DrawsAVisibleSignForACharacterThatNoFontHas) {
  TextFitter fitter({});
  // One accent is a single character and the other a separate combining mark; both must survive as
  // they are. The sign for the missing character may be U+FFFD or a question mark.
  const QString drawn = fitter.Fit(TextAt(0, 3000), "Panader\u00eda \U00050000 y Nin\u0303a").text;
  EXPECT_TRUE(drawn == QString::fromUtf8("Panadería \uFFFD y Nin\u0303a") ||
              drawn == "Panadería ? y Nin\u0303a")
      << drawn.toStdString();
}

TEST(TextPrinter, CutsTextToItsColumnAndPushesAnAmountThatOverflows) {
  // Makes a page of one line, so every line after the first begins with a form feed. The name
  // takes columns 0 to 19 and the amount 21 to 30; with no amount, no cell follows the name.
  const auto line = [](std::string name, std::string amount, Overflow overflow = Overflow::Cut) {
    Page page;
    Mark label = CellAt(0, 0, 20, Align::Left);
    label.style.overflow = overflow;
    page.Add(label, name);
    if (amount.empty()) return page;
    Mark figure = CellAt(0, 21, 10, Align::Right);
    figure.style.overflow = Overflow::Never;
    page.Add(figure, amount);
    return page;
  };
  const Folder folder;
  PageSpool pages({});
  pages.Add(line("Distribuidora Muy Larga Muy Larga S.A.S.", "1,234.50"));
  // 9 letters, a blank, 2 columns of emoji, a blank, "La", a blank and "Espi" make the 20 columns.
  pages.Add(line("Panadería 🫠 La Espiga y Cía.", "1,234.50"));
  pages.Add(line("Nin\u0303aNin\u0303aNin\u0303aNin\u0303aNin\u0303aNin\u0303a", "1,234.50"));
  // The amount has 18 characters, so ending at the 31st it would cover the name from column 13. It
  // starts at 22 instead and runs past its cell.
  pages.Add(line("Distribuidora Muy Larga", "123,456,789,012.00"));
  pages.Add(line("Distribuidora Muy Larga Muy Larga S.A.S.", "1,234.50", Overflow::Shrink));
  pages.Add(line("Distribuidora Muy Larga Muy Larga S.A.S.", "", Overflow::Shrink));
  PrintText(pages, {kTextPrinter, folder / "a.txt"});
  // The name's column is 20 characters wide, of which an emoji takes two and a combining tilde none. The amount
  // ends at the 31st, or two blanks after the name. A name that shrinks on paper keeps what it keeps there at
  // three quarters of its size, 26 characters, where no cell follows it.
  EXPECT_EQ(FileContents(folder / "a.txt"),
            "Distribuidora Muy La   1,234.50\n"
            "\fPanadería 🫠 La Espi   1,234.50\n"
            "\fNin\u0303aNin\u0303aNin\u0303aNin\u0303aNin\u0303a   1,234.50\n"
            "\fDistribuidora Muy La  123,456,789,012.00\n"
            "\fDistribuidora Muy La   1,234.50\n"
            "\fDistribuidora Muy Larga Mu\n");
}

// The closing balance is -2,000.00 + 1,300.10 - 0.00 = -699.90.
TEST(Pdf, TheTrialBalanceReadsBackWithItsAccents) {
  const Books books = SalesBooks();
  const Outcome run = books.RunRaw(kSalesBalance + "--output b.pdf");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_THAT(
      Shell("pdftotext -layout b.pdf -", books.output()).out,
      ContainsRegex(
          R"(Período 2024 02.*Clientes del país +\(2,000.00\) +1,300.10 +0.00 +\(699.90\).*Hoja 1 de 1)"));
}

TEST(Pdf, FollowsTheUsersCopiesPaperFontColourAndLogo) {
  const Folder folder;
  PageSpool pages(
      {.landscape = true, .logo = MakeLogo(folder), .typeface = "Liberation Serif", .color = 0x0000FF});
  AddPage(pages, "Hola");
  AddPage(pages, "Ωμέγα");
  // Two copies come as whole sets, both pages and then both again, not each page twice.
  SystemDevices().Print(pages, {kPdfPrinter, folder / "a.pdf", 2});

  EXPECT_EQ(Shell("pdftotext a.pdf - | tr -d '\\n'", folder).out, "Hola\fΩμέγα\fHola\fΩμέγα\f");
  EXPECT_THAT(Shell("pdffonts a.pdf", folder).out, HasSubstr("LiberationSerif-Bold"));
  Shell("pdftoppm -r 100 -singlefile a.pdf a", folder);
  const QImage image((folder / "a.ppm").c_str());
  // Landscape letter paper is 11 by 8.5 inches, which at 100 dots per inch gives this size.
  ASSERT_EQ(image.size(), QSize(1100, 850));
  // At this scale the logo spans 50 to 150 down. Row 70 lies in its red half and row 130 in the
  // transparent half, where the white page shows.
  EXPECT_EQ(image.pixel(150, 70), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(150, 130), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(105, 208), qRgb(0, 0, 255)) << "the stem of the H";
}

// One test, because the printing library reads the server's name only once.
TEST(Paper, PrintsOnTheDefaultPrinterAndReportsARefusal) {
  const Folder folder;
  PageSpool pages({});
  AddPage(pages, "Año");
  SystemDevices devices;
  const auto print_on = [&](const char* printer) {
    return FailureOf([&] { devices.Print(pages, {printer, "", 3}); });
  };
  const Server server("print_server.py", folder);
  setenv("CUPS_SERVER", server.address().c_str(), 1);
  setenv("LPDEST", "Laser", 1);

  // The server and both variables must be in place before this first call to the printing library.
  EXPECT_THAT(devices.Printers(), testing::Contains("Atascada"));
  EXPECT_EQ(devices.Printers().at(0), "Laser");
  EXPECT_EQ(print_on("Otra"), "La impresora Otra no está disponible");
  EXPECT_THAT(print_on("Atascada"), HasSubstr("La impresora Atascada rechazó el trabajo"));
  // An empty name means the default printer, which LPDEST sets to Laser.
  EXPECT_EQ(print_on(""), "");
  // The server notes 3 copies with no line break after them, so the page's text follows directly.
  EXPECT_THAT(Shell("cat copies.txt; pdftotext job.pdf -", folder).out, HasSubstr("3Año"));
}

TEST(Metafile, PagesAreNumberedIndexedAndDrawnWithTheirAccents) {
  const Books books = SalesBooks();
  // N has 4 rows, and joining it three times gives 4 x 4 x 4 = 64 movements, enough for a second
  // page. The balance itself comes from SAC and stays at (699.90).
  books.Execute(R"(WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 4)
                   INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, TIPO, VALOR)
                   SELECT '01', '2024', '02', '130505', 'T1', 'DB', 1 FROM N, N AS B, N AS C;
                   UPDATE CUE SET NOMCUENTA = 'Caja & <bancos>' WHERE CUENTA = '1')");
  const Outcome run = books.RunRaw(kSalesBalance + "--destination MetaFile --output hoja");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_THAT(books.output().Files(), ElementsAre("hoja.wsy", "hoja001.wmf", "hoja002.wmf"));
  EXPECT_EQ(FileContents(books.output() / "hoja.wsy"),
            "#REPORT,AT(292,1250,7823,9156),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,198)\n"
            "hoja001.wmf\nhoja002.wmf\n");

  EXPECT_THAT(RunScript("read_back.py hoja001.wmf", books.output()),
              testing::IsSupersetOf({"Arial Narrow|ANSI|Período 2024 02", "Arial Narrow|ANSI|Clientes del país",
                                     "Arial Narrow|ANSI|Caja & <bancos>", "Arial Narrow|ANSI|(699.90)",
                                     "Arial Narrow|ANSI|Hoja 1 de 2"}));
  // The SVG step works on pages printed anew, with no markup characters in the account's name.
  books.Execute("UPDATE CUE SET NOMCUENTA = 'Caja' WHERE CUENTA = '1'");
  ASSERT_EQ(books.RunRaw(kSalesBalance + "--destination MetaFile --output hoja").status, 0);
  EXPECT_EQ(Shell("wmf2svg -o hoja.svg hoja001.wmf", books.output()).errors, "");
  EXPECT_THAT(RunScript("read_back.py hoja.svg", books.output()),
              testing::IsSupersetOf({"black|Período 2024 02", "black|Clientes del país", "black|(699.90)"}));
}

TEST(Metafile, ACharacterThatTheFontsLackIsAQuestionMark) {
  const Folder folder;
  PageSpool pages({});
  AddPage(pages, "Ωμέγα € «An\u0303o» Ñ");
  PendingFile file(folder / "a.wmf");
  SystemDevices().DrawMetafiles(pages, file.sink());
  // The script opens the file by its name, so it has to be committed first.
  file.Commit();
  // The five Greek letters become five question marks. The euro sign, the quotes and Ñ exist in
  // the ANSI character set, and the n with its combining tilde is joined into ñ.
  EXPECT_THAT(RunScript("read_back.py a.wmf", folder), ElementsAre("Arial|ANSI|????? € «Año» Ñ"));
}

TEST(Metafile, CarriesTheLogo) {
  const Folder folder;
  PageSpool pages({.logo = MakeLogo(folder)});
  AddPage(pages, "Año");
  PendingFile file(folder / "a.wmf");
  SystemDevices().DrawMetafiles(pages, file.sink());
  file.Commit();

  // wmf2svg puts the bitmap into a PNG file of its own, which is renamed to a fixed name. Two such
  // files would make mv fail, and the assertion with it.
  ASSERT_EQ(Shell("wmf2svg -o a.svg a.wmf && mv a*.png drawn.png", folder).status, 0);
  const QImage logo((folder / "drawn.png").c_str());
  ASSERT_EQ(logo.size(), QSize(31, 20));
  EXPECT_EQ(logo.pixel(30, 0), qRgb(255, 0, 0));
  // The logo's transparent lower half comes out white.
  EXPECT_EQ(logo.pixel(0, 19), qRgb(255, 255, 255));
}

}  // namespace
}  // namespace talverin::test
