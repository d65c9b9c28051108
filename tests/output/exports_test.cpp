/*
 * Exports one small table in five formats and reads the results back with a script, so that the
 * formats can be compared as bar-separated text. Rows have to be in table.QDAT before ReadBack,
 * which exports and reads in one go. The last test takes a whole report through the command
 * instead.
 */
#include "platform/output/exports.h"

#include <gmock/gmock.h>

#include "platform/output/system_devices.h"
#include "tests/output/fixtures.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;

struct Format {
  const char *name, *file, *values, *formula;
};

// HTML and WORD carry numbers and dates as printed, XML and ASCII in a plain form, and EXCEL as
// typed cells. Only ASCII sets an apostrophe before =1+1, which keeps a spreadsheet from taking it
// for a formula.
constexpr Format kFormats[] = {
    {"HTML", "t.html", "0012|-9,876,543,210,987.65|29.02.2024|7", "=1+1|||"},
    {"WORD", "t.docx", "0012|-9,876,543,210,987.65|29.02.2024|7", "=1+1|||"},
    {"XML", "t.xml", "0012|-9876543210987.65|2024-02-29|7", "=1+1|||"},
    {"ASCII", "t.csv", "0012|-9876543210987.65|2024-02-29|7", "'=1+1|||"},
    {"EXCEL", "t.xlsx", "0012|number -9876543210987.65|date 2024-02-29|number 7.00", "=1+1|||"},
};

class Export : public testing::Test {
 protected:
  // Only the first of the four columns is filled, hence the three bars at the end of such rows.
  void AddText(const std::string& text) { table.QDAT.Add({text, {}, Date(), {}}); }

  Lines ReadBack(const Format& format) {
    EXPECT_EQ(SystemDevices().Export(table, format.name, folder / "t"), folder / format.file);
    return RunScript(std::string("read_back.py ") + format.file, folder);
  }

  Folder folder;
  // Title and heading contain characters that markup reserves. The picture @s3 is narrower than
  // the 0012 stored in the first test, which still has to come back whole.
  ExportTable table{.title = "Débitos <&> \"créditos\"",
                    .QHL = {{1, "Año & <día>", 100, "@s3"},
                            {2, "Saldo", 100, "@n10.2"},
                            {3, "Fecha", 100, "@d6."},
                            {4, "N", 100, "@n4"}}};
  const std::string headings = "Año & <día>|Saldo|Fecha|N";
};

TEST_F(Export, ValuesKeepTheirKindAndStoredTextIsOnlyText) {
  table.QDAT.Add({"0012", Amount::FromCents(-987654321098765), Date::From(2024, 2, 29), 7});
  AddText("=1+1");
  AddText("<r><t>a</t></r>");
  AddText("Niño; \"Cía\" &amp; ]]></td>");
  // The length of 7 keeps the zero byte, at which a plain literal would end. The literals after it
  // are split so that a hex escape does not swallow the e or f that follows.
  AddText(std::string("a\r\nb\0c\x1b", 7) +
          "d\xff"
          "e\xef\xbf\xbf"
          "f\xc3");
  for (const Format& format : kFormats) {
    EXPECT_THAT(ReadBack(format), ElementsAre(headings, format.values, format.formula, "<r><t>a</t></r>|||",
                                              "Niño; \"Cía\" &amp; ]]></td>|||", "a  b c d�e f�|||"))
        << format.name;
  }
}

TEST_F(Export, RowsThatWentToDiskAllComeBackInOrder) {
  Lines expected{headings};
  for (int row = 0; row < 200; ++row) {
    const std::string text = std::to_string(row) + std::string(1000, 'x');
    AddText(text);
    expected.push_back(text + "|||");
  }
  // With too few chunks the test would pass without reaching the rows on disk.
  ASSERT_GT(table.QDAT.chunk_count(), 2);
  for (const Format& format : kFormats) EXPECT_TRUE(ReadBack(format) == expected) << format.name;
}

TEST_F(Export, AFullSheetGoesOnInAnotherUnderTheHeadings) {
  for (const char* text : {"a", "b", "c", "d"}) AddText(text);
  PendingFile file(folder / "t.xlsx");
  // The limit of 3 rows includes the headings, so each sheet holds two rows of data.
  ExportExcelSheets(table, file, 3);
  file.Commit();
  EXPECT_THAT(RunScript("read_back.py t.xlsx", folder),
              ElementsAre(headings, "a|||", "b|||", headings, "c|||", "d|||"));
}

TEST_F(Export, AnEndingIsNotRepeated) {
  EXPECT_EQ(SystemDevices().Export(table, "XML", folder / "t.XML"), folder / "t.XML");
}

TEST(TrialBalanceExport, HasARowForEachPrintedLineAndThenTheClosingRow) {
  const Books books = SalesBooks();
  const Outcome run = books.RunRaw(kSalesBalance + "--export EXCEL --output balance");
  ASSERT_EQ(run.status, 0) << run.errors;
  // An account's balance is its opening plus debits less credits, -2000 + 1300.10 - 0 = -699.90,
  // and the movements 1000.10 + 300.00 make up those debits.
  EXPECT_THAT(
      RunScript("read_back.py balance.xlsx", books.output()),
      ElementsAre(
          "rompto|clasificacion|nomcuenta|Saldo|SALDOINICIAL|CUENTA|SACDEBITO|SACREDITO|DEBITOMCH|"
          "CREDITOMCH|DATALLEMCH|DOCUMENTO|ANO|FECHAMCH|COMPROBANTE|RAZONSOCIAL|DEBITOS|CREDITOS",
          "||Activo|number -699.90|number -2000.00|1|number 1300.10|number 0.00||||||||||",
          "||Clientes del país|number -699.90|number -2000.00|130505|number 1300.10|number 0.00||||||||||",
          "||||||||number 1000.10|number 0.00|Venta|000001|F1|date 2024-02-01|FV|||",
          "||||||||number 300.00|number 0.00|Obra|000002|F2|date 2024-02-29|FV|||",
          testing::EndsWith("|number 1300.10|number 0.00")));
}

}  // namespace
}  // namespace talverin::test
