/*
 * Checks the voucher listing by type, by document and over the voucher headers, and the windows
 * that ask for its bounds. Report tests join a command line such as kWindow with further switches
 * and compare the printed body, its closing line or the text file; where the stock of documents
 * matters they rewrite the tables before running. Window tests play steps in order, each relying
 * on the fields the earlier ones filled.
 */
#include <array>

#include "platform/data/globals.h"
#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

using Vouchers = JournalTest;

const std::string kWindow = "Vorb2:WinRptMCHCBT" + kAllOfFebruary;
const std::string kOverHeaders = "Vorb2:WinRptMCHCBT Vorb2:RptMCHCBT_COPY" + kAllOfFebruary;
// PORDOCTO turns the listing from types to documents. The bounds 9 and 10 are a case where text
// order fails, as 10 sorts before 9. The closing space lets another switch follow directly.
const std::string kNineToTen = "--set LOC:PORDOCTO=1 --set LOC:DOCUMENTOD=9 --set LOC:DOCUMENTOH=10 ";

TEST_F(Vouchers, ByTypeIncludesBothDatesAndTotalsEachType) {
  // The first date is the payment's own and the invoice falls on the last day of February, so a
  // bound taken as exclusive would lose a group. The totals add up as 20.00 + 1,000.50 = 1,020.50.
  EXPECT_THAT(Body(kWindow + "--set GLO:FECHA_I=2024-02-14"),
              ElementsAre("CE|Egreso", "110505|Pago|14.02.2024|000001|c|z|0.00|20.00",
                          "413505|Pago|14.02.2024|000001|c|z|20.00|0.00", "Total Egreso|20.00|20.00",
                          "FV|Factura", "110505|Obra|29.02.2024|000010|b|y|1,000.50|0.00",
                          "413505|Obra|29.02.2024|000010|b|y|0.00|1,000.50", "Total Factura|1,000.50|1,000.50",
                          "Total General ...|1,020.50|1,020.50"));
}

TEST_F(Vouchers, ByDocumentEndsEachPageWithTheRunningTotal) {
  // This line stands twice in document 000009: 100.00 + 100.00 meets the credit of 200.00, and a
  // listing that merged equal lines would end at 100.00.
  constexpr const char* kCashSale = "110505|Cobro|01.02.2024|a|x|100.00|0.00";
  // SALTO ends the page after each document, so the general total appears with the sum so far:
  // 200.00, then 200.00 + 1,000.50 = 1,200.50, and once more after the voucher's own total.
  EXPECT_THAT(
      Body(kWindow + kNineToTen + "--set GLO:SALTO=1"),
      ElementsAre("Comprobante|Factura", "Documento|000009", kCashSale, kCashSale,
                  "413505|Venta|01.02.2024|a|x|0.00|200.00", "Total Documento 000009|200.00|200.00",
                  "Total General ...|200.00|200.00", "Documento|000010",
                  "110505|Obra|29.02.2024|b|y|1,000.50|0.00", "413505|Obra|29.02.2024|b|y|0.00|1,000.50",
                  "Total Documento 000010|1,000.50|1,000.50", "Total General ...|1,200.50|1,200.50",
                  "Total Comprobante FV|1,200.50|1,200.50", "Total General ...|1,200.50|1,200.50"));
}

TEST_F(Vouchers, TheBoundsOfTheGroupCountOnlyWithItsSwitch) {
  const std::string report = "Vorb2:RptMCHCBT" + kAllOfFebruary;
  // The first argument is the switch and the other two are the bounds. With 1, document 9 alone
  // lies in 2 to 9; with 0 the bounds are ignored and the month gives 20.00 + 200.00 + 1,000.50.
  EXPECT_EQ(Body(report + "--arg 1 --arg 2 --arg 9").back(), "Total General ...|200.00|200.00");
  EXPECT_EQ(Body(report + "--arg 0 --arg 2 --arg 9").back(), "Total General ...|1,220.50|1,220.50");
}

TEST_F(Vouchers, DocumentsCompareAsNumbersWhateverTheirBounds) {
  for (const std::string table : {"MCH", "MCP"}) {
    books.Execute("UPDATE " + table + " SET DOCUMENTO = '999999' WHERE MCPCNS = 'V9'");
    books.Execute("UPDATE " + table + " SET DOCUMENTO = '1000001' WHERE MCPCNS = 'V10'");
  }
  // After the updates the documents are 1, 999999 and 1000001, worth 20.00, 200.00 and 1,000.50.
  // In text order 999999 comes after 1000001, so the third range would be empty and the second
  // would lose the 200.00.
  const std::array<std::string, 3> cases[] = {{"80", "999999", "|200.00|200.00"},
                                              {"1", "1000000", "|220.00|220.00"},
                                              {"999999", "1000001", "|1,200.50|1,200.50"},
                                              {"1000001", "10000000", "|1,000.50|1,000.50"}};
  for (const auto& [first, last, totals] : cases) {
    const std::string range =
        "--set LOC:PORDOCTO=1 --set LOC:DOCUMENTOD=" + first + " --set LOC:DOCUMENTOH=" + last;
    EXPECT_EQ(Body(kWindow + range).back(), "Total General ..." + totals) << range;
    EXPECT_EQ(Body(kOverHeaders + range).back(), "Totales ..." + totals) << range;
  }
}

// Documents as another program may write them: 21 with three digits, 10 with six and 1000001 with seven.
TEST_F(Vouchers, DocumentsOfAnyLengthCompareByTheirValue) {
  for (const std::string table : {"MCH", "MCP"}) {
    books.Execute("UPDATE " + table + " SET DOCUMENTO = '021' WHERE MCPCNS = 'V9'");
    books.Execute("UPDATE " + table + " SET DOCUMENTO = '1000001' WHERE MCPCNS = 'E1'");
  }
  // Reckoned apart, in whole cents, from the documents' values as SQLite reads them.
  const auto sums_of_lines = [&](const std::string& first, const std::string& last) {
    // Adding integers keeps rounding out of the expected text: 1,000.50 becomes 100050 and is put
    // back as 1,000 and 50. The cast reads 021 as 21, and COALESCE gives 0 for a side without
    // lines.
    return books
        .Query(
            "WITH CENTS AS (SELECT TIPO = 'DB' AS DEBIT, CAST(ROUND(VALOR * 100) AS INTEGER) AS VALUE FROM MCH"
            " WHERE COMPANIA = '01' AND ANO = '2024' AND MES = '02' AND CAST(DOCUMENTO AS INTEGER) BETWEEN " +
            first + " AND " + last +
            "), SIDES AS (SELECT COALESCE(SUM(CASE WHEN DEBIT THEN VALUE END), 0) AS D,"
            " COALESCE(SUM(CASE WHEN NOT DEBIT THEN VALUE END), 0) AS C FROM CENTS)"
            " SELECT printf('%,d.%02d|%,d.%02d', D / 100, D % 100, C / 100, C % 100) FROM SIDES")
        .at(0);
  };
  const std::pair<const char*, const char*> ranges[] = {
      {"1", "999999"}, {"21", "21"}, {"10", "20"}, {"1", "20"}, {"1000000", "1000001"}, {"1", "9999999"}};
  for (const auto& [first, last] : ranges) {
    const std::string range =
        "--set LOC:PORDOCTO=1 --set LOC:DOCUMENTOD=" + std::string(first) + " --set LOC:DOCUMENTOH=" + last;
    const std::string sums = sums_of_lines(first, last);
    EXPECT_EQ(Body(kWindow + range).back(), "Total General ...|" + sums) << range;
    EXPECT_EQ(Body(kOverHeaders + range).back(), "Totales ...|" + sums) << range;
  }
  // Ties the reckoning to a fixed figure, 200.00 + 1,000.50; a query that found no lines would
  // otherwise agree with reports that found none either.
  EXPECT_EQ(sums_of_lines("1", "999999"), "1,200.50|1,200.50");
}

TEST_F(Vouchers, OverHeadersKeepsEqualLinesOfTheOwnCompanyInAnyRange) {
  constexpr const char* kCashSale = "110505|Cobro|01.02.2024|000009|a|100.00|0.00";
  // The ranges pick single lines, so the two sides need not match: 200.00 against 20.00. The
  // payment is expected on 15.02.2024 here but on 14.02.2024 in the listing by type, so expected
  // lines cannot be copied between the two tests.
  EXPECT_THAT(
      Body(kOverHeaders + "--set GLO:FECHA_F=2024-02-28 --classify Tercero=T1..T1 --classify Ccosto=b..b"),
      ElementsAre("CE|Egreso", "110505|Pago|15.02.2024|000001|c|0.00|20.00", "Total por Egreso|0.00|20.00",
                  "FV|Factura", kCashSale, kCashSale, "Total por Factura|200.00|0.00",
                  "Totales ...|200.00|20.00"));
}

TEST_F(Vouchers, OverHeadersOrdersByAccountOnlyWhenClassified) {
  EXPECT_THAT(Body(kOverHeaders + kNineToTen).at(1), HasSubstr("413505|Venta"));
  EXPECT_THAT(Body(kOverHeaders + kNineToTen + "--set GLO:CLASIFICADO=1").at(1), HasSubstr("110505|Cobro"));
}

TEST_F(Vouchers, EachFormHasItsOwnTextLine) {
  const std::string amounts = "000000000000.00,000000001000.50,";
  EXPECT_THAT(books.TextFile(kWindow), ElementsAre("413505,Obra," + amounts + "29.02.2024,y,000010,b,"));
  EXPECT_THAT(books.TextFile(kWindow + kNineToTen), ElementsAre("413505,Obra,29.02.2024," + amounts + "b,y,"));
  EXPECT_THAT(books.TextFile(kOverHeaders), ElementsAre("413505,Obra," + amounts + "29.02.2024,000010,b,"));
}

TEST_F(Vouchers, ARefusedStatementIsShown) {
  books.Execute("DROP TABLE CBT");
  EXPECT_THAT(Refusal(kWindow),
              HasSubstr("SELECT COUNT(*) FROM MCH,CBT WHERE MCH.COMPANIA = CBT.COMPANIA AND"));
}

TEST_F(Vouchers, WindowLeavesTheHeaderStatement) {
  // CE lies below FV, so typing the first type lifts the last one to FV. By document, the bound 45
  // alone is refused and the focus goes back to the year; 45 to 1200 runs the other report.
  // Turning the switch off blanks the bounds.
  Play(Vorb2_WinRptMCHCBT, {Type("?GLO:MES", "02"),
                            Type("?GLO:ANO", "2024"),
                            ExpectShown("?glo:fecha_f", "29.02.2024"),
                            Type("?glo:hasta", "CE"),
                            Type("?glo:desde", "FV"),
                            ExpectShown("?glo:hasta", "FV"),
                            ExpectVisible("?loc:documentod", false),
                            Press("?Ok"),
                            ExpectReport("Vorb2:RptMCHCBT"),
                            Type("?LOC:PORDOCTO", "1"),
                            ExpectEnabled("?glo:hasta", false),
                            Type("?loc:documentod", "45"),
                            Press("?Ok"),
                            ExpectMessage("Debe Indicar Campos de Pantalla "),
                            ExpectFocus("?GLO:ANO"),
                            Type("?loc:documentoh", "1200"),
                            Press("?Ok"),
                            ExpectReport("Vorb2:RptMCHCBTn"),
                            Type("?LOC:PORDOCTO", "0"),
                            ExpectShown("?loc:documentod", "")});
  // The statement still has the bounds of the last run though the fields are blank by now. Digits
  // are compared without leading zeros, by length and then as text: 000300 becomes 300, longer
  // than 45 and shorter than 1200, so it is inside; 000044 ties with 45 on length and falls below
  // it.
  EXPECT_EQ(
      glo.SQL.text(),
      "SELECT * FROM MCP WHERE MCP.COMPANIA = '01' AND MCP.ANO >= '2024' AND MCP.MES >= '02'"
      " AND MCP.COMPROBANTE >= 'FV' AND MCP.COMPROBANTE <= 'FV' AND MCP.FECHACTABLE >= '20240201'"
      " AND MCP.FECHACTABLE <= '20240229' AND MCP.DOCUMENTO <> '' AND LTRIM(MCP.DOCUMENTO, '0123456789') = ''"
      " AND (LEN(LTRIM(MCP.DOCUMENTO, '0')) > '2' OR (LEN(LTRIM(MCP.DOCUMENTO, '0')) = '2' AND"
      " LTRIM(MCP.DOCUMENTO, '0') >= '45')) AND (LEN(LTRIM(MCP.DOCUMENTO, '0')) < '4' OR"
      " (LEN(LTRIM(MCP.DOCUMENTO, '0')) = '4' AND LTRIM(MCP.DOCUMENTO, '0') <= '1200'))"
      " ORDER BY MCP.COMPANIA,MCP.ANO,MCP.MES,MCP.COMPROBANTE,MCP.DOCUMENTO,MCP.FECHACTABLE");
}

TEST_F(Vouchers, ChoosingAPeriodMovesADateUnlessItsYearAndMonthAreBothLater) {
  // The period chosen is March 2024, and year and month are compared apart. May 2024 moves because
  // its year is not later; February 2025 moves because its month is not, although the date as a
  // whole lies after March 2024.
  const std::pair<const char*, const char*> cases[] = {{"", "01.03.2024"},
                                                       {"10.05.2024", "01.03.2024"},
                                                       {"10.05.2025", "10.05.2025"},
                                                       {"10.02.2025", "01.03.2024"}};
  for (const auto& [typed, left] : cases) {
    Play(Vorb2_WinRptMCHCBT, {Type("?glo:fecha_i", typed), Press("?CallLookup"), Choose("2024|03"),
                              ExpectShown("?glo:fecha_i", left)});
  }
}

TEST_F(Vouchers, CancellingThePeriodLookupKeepsTheDates) {
  Play(Vorb2_WinRptMCHCBT, {Type("?glo:fecha_i", "10.05.2024"), Press("?CallLookup"), CloseWindow(),
                            ExpectShown("?glo:fecha_i", "10.05.2024")});
}

TEST_F(Vouchers, ConsecutivesAreThoseOfTheYearOrMonthAndCompareAsNumbers) {
  // Rows of FV carry the year and the row of NM carries year and month, so each type finds its
  // numbers under its own key. The 2 typed as last document is below 9, and the window ends with 9
  // in both bounds.
  Play(Vorb2_WinRptMCHCBT,
       {Press("?CallLookup"), Choose("2024|02"), Type("?glo:desde", "FV"), Type("?LOC:PORDOCTO", "1"),
        Press("?Button9"), ExpectRows("?Browse:1", {"9|eva|01.02.2024|P|2024", "10|ana|29.02.2024|P|2024"}),
        Type("?LOC:CONSECUTIVO", "10"), Press("?Select:2"), Press("?Button10"), Press("?Browse:1"),
        ExpectShown("?loc:documentod", "9"), ExpectShown("?loc:documentoh", "10"), Type("?loc:documentoh", "2"),
        Type("?glo:desde", "NM"), Press("?Button10"), ExpectRows("?Browse:1", {"2|ana|29.02.2024|A|202402"}),
        Press("?Close"), ExpectShown("?loc:documentod", "9"), ExpectShown("?loc:documentoh", "9")});
}

TEST_F(Vouchers, ConsecutivePickerSelectsOnlyWhenAskedTo) {
  Play(Vorb2_SlcCBTN, {ExpectVisible("?Select:2", false), ExpectRows("?Browse:1", {})});
}

}  // namespace
}  // namespace talverin::test
