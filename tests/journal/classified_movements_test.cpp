/*
 * Runs Vorb2:WinRptMCH over a span of months and compares its printed lines, text file, refusals
 * and window behaviour with exact expectations. The tests share the voucher data of JournalTest
 * and the run words in kOverYearEnd, to which they append further settings. A test that needs
 * other data changes the tables through books.Execute before it runs the report. The last two
 * tests play the window itself and look at what it leaves in its fields and in the global glo.
 */
#include "platform/data/globals.h"
#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

using ClassifiedMovements = JournalTest;

// Ends in a space because tests append more options to it, and is a std::string so that + with a
// literal compiles.
const std::string kOverYearEnd =
    "Vorb2:WinRptMCH --set GLO:ANO_INCIAL=2023 --set GLO:MES_INICIAL=12 --set GLO:ANO_FINAL=2024 --set "
    "GLO:MES_FINAL=02 ";
// Columns are account, detail, date, voucher type, document, reference, debit and credit. A line
// with TIPO DB puts its VALOR in the debit column, here 7, and shows 0.00 on the other side.
constexpr const char* kOldSale = "110505|Vieja|31.12.2023|FV|000050|d|7.00|0.00";
constexpr const char* kCashSale = "110505|Cobro|01.02.2024|FV|000009|a|100.00|0.00";
constexpr const char* kProjectSale = "110505|Obra|29.02.2024|FV|000010|b|1,000.50|0.00";
// The date is the FECHACTABLE of the MCH line, 20240214. The MCP row of the same voucher holds
// 20240215, so a report that took the date from there would fail.
constexpr const char* kPayment = "110505|Pago|14.02.2024|CE|000001|c|0.00|20.00";

TEST_F(ClassifiedMovements, UnclassifiedIsOneGroupOfThePostingAccountsAcrossTheYearEnd) {
  // As a summing account 413505 drops out, which leaves the lines of 110505: debits 7 + 100 + 100
  // + 1,000.50 = 1,207.50 and credits 20.
  books.Execute("UPDATE CUE SET TIPO = 'Suma' WHERE CUENTA = '413505'");
  // The two equal cash sales must stay two lines. The order inside February is not by date: the
  // payment of the 14th comes before the sales of the 1st.
  EXPECT_THAT(Body(kOverYearEnd),
              ElementsAre(kOldSale, kPayment, kCashSale, kCashSale, kProjectSale, "Totales|Por|1,207.50|20.00",
                          "Total General ...|1,207.50|20.00"));
}

TEST_F(ClassifiedMovements, RangesApplyTogetherAndTheThirdPartyHeadsNoGroup) {
  // A line must lie in both ranges. The lines of 413505 have an empty IDTERCERO and so fall
  // outside T1..T3, which is why its TIPO needs no change here.
  const std::string classified = kOverYearEnd + "--classify Ccosto=A..B --classify Tercero=T1..T3 ";
  EXPECT_THAT(Body(classified),
              ElementsAre("Ccosto : A|Norte", kOldSale, kCashSale, kCashSale, kProjectSale,
                          "Totales|Por Ccosto : A|Norte|1,207.50|0.00", "Ccosto : B|Sur", kPayment,
                          "Totales|Por Ccosto : B|Sur|0.00|20.00", "Total General ...|1,207.50|20.00"));
  // With SALTO=1 the second group has to be on the second page; at(1) throws if the run made a
  // single page.
  EXPECT_THAT(books.Run(classified + "--set GLO:SALTO=1").pages.at(1), Contains("Ccosto : B|Sur"));
}

TEST_F(ClassifiedMovements, TextFileHoldsTheLastLineAndTheTotals) {
  // Here 413505 is still a posting account, so its lines count too: credits 20 + 200 + 1,000.50 =
  // 1,220.50, then debits 1,207.50 + 20 = 1,227.50.
  EXPECT_THAT(books.TextFile(kOverYearEnd),
              ElementsAre("413505,Obra,29.02.2024,000000000000.00,000000001000.50,FV,000010,b,000000001220.50,"
                          "Total General ...,000000001227.50,"));
}

TEST_F(ClassifiedMovements, FailuresAreTold) {
  // The appended month has to win over the 12 already in kOverYearEnd, since that range by itself
  // prints.
  EXPECT_THAT(Refusal(kOverYearEnd + "--set GLO:MES_INICIAL=01"), HasSubstr("nada que imprimir"));
  // The rename must come before the drop, as it needs the table. The words after the table name
  // are SQLite's own message.
  books.Execute("ALTER TABLE MCH RENAME COLUMN DETALLE TO DESCRIPCION");
  EXPECT_THAT(Refusal(kOverYearEnd), HasSubstr("MCH no such column"));
  books.Execute("DROP TABLE MCH");
  EXPECT_THAT(Refusal(kOverYearEnd), HasSubstr("WDUM no such table"));
}

// Joined to the year, "1" would have compared as a month after "02".
TEST_F(ClassifiedMovements, AMonthTypedWithOneDigitIsThatMonth) {
  const std::string to_month =
      "Vorb2:WinRptMCH --set GLO:ANO_INCIAL=2023 --set GLO:MES_INICIAL=12 --set GLO:ANO_FINAL=2024 "
      "--set GLO:MES_FINAL=";
  // January has no lines, so just December's 7.00 may print; February lines would betray a wrong
  // upper bound. The inner quotes keep the blanks of " 1 " inside the value.
  for (const char* month : {"1", "01", " 1 "}) {
    EXPECT_THAT(Body(to_month + "'" + month + "'"),
                ElementsAre(kOldSale, "Totales|Por|7.00|0.00", "Total General ...|7.00|0.00"))
        << month;
  }
  // No line lies after February, so an upper month of 13 must give the same lines as 02.
  EXPECT_EQ(Body(to_month + "13"), Body(kOverYearEnd));
}

// Books that close 2023 in a period of its own, with a line of 3.00: 7.00 + 3.00 over the range.
TEST_F(ClassifiedMovements, MonthThirteenIsAMonthOfBooksThatHaveIt) {
  books.Execute(R"(
    INSERT INTO CPC (COMPANIA, ANO, MES) VALUES ('01', '2023', '13');
    INSERT INTO MCH (COMPANIA, ANO, MES, MCPCNS, COMPROBANTE, DOCUMENTO, FECHACTABLE, CUENTA, IDTERCERO, CCOSTO,
                     PROYECTO, DETALLE, REFERENCIA1, REFERENCIA2, TIPO, VALOR)
      VALUES ('01', '2023', '13', 'V0', 'FV', '000051', '20231231', '110505', 'T3', 'A', '', 'Cierre', 'e', '', 'DB', 3);
  )");
  // Checks the data before the report is judged by it. In whole cents, 700 + 300 = 1000, the sum
  // compares exactly as text.
  EXPECT_THAT(books.Query("SELECT CAST(SUM(VALOR) * 100 AS INTEGER) FROM MCH WHERE ANO = '2023' AND MES IN "
                          "('12', '13') AND TIPO = 'DB'"),
              ElementsAre("1000"));
  const std::string year_end = "Vorb2:WinRptMCH --set GLO:ANO_INCIAL=2023 --set GLO:ANO_FINAL=2023 ";
  constexpr const char* kClosing = "110505|Cierre|31.12.2023|FV|000051|e|3.00|0.00";
  EXPECT_THAT(Body(year_end + "--set GLO:MES_INICIAL=12 --set GLO:MES_FINAL=13"),
              ElementsAre(kOldSale, kClosing, "Totales|Por|10.00|0.00", "Total General ...|10.00|0.00"));
  // Starting at 13 must shut out the December sale, although both lines carry the date 31.12.2023.
  EXPECT_THAT(Body(year_end + "--set GLO:MES_INICIAL=13 --set GLO:MES_FINAL=13"),
              ElementsAre(kClosing, "Totales|Por|3.00|0.00", "Total General ...|3.00|0.00"));
}

TEST_F(ClassifiedMovements, ALockedFinalMonthTakesNoCopyOfTheFirst) {
  // The SCC row names the control of the final month. Choosing the first period then still copies
  // the year 2024 but leaves that month empty, where the next test sees 02.
  books.Execute(
      "INSERT INTO SPR SELECT APLICACION, 'Vorb2:WinRptMCH', '1' FROM PER;"
      "INSERT INTO SCC SELECT APLICACION, 'Vorb2:WinRptMCH', GRUPO, '?glo:mes_final', '1D' FROM PER");
  Play(Vorb2_WinRptMCH, {Type("?glo:ano_incial", "2024"), Choose("2024|02"),
                         ExpectShown("?glo:ano_final", "2024"), ExpectShown("?glo:mes_final", "")});
}

TEST_F(ClassifiedMovements, WindowFillsThePeriodsAndRemembersTheClassification) {
  // The steps depend on each other. An emptied final month is filled again once the final year is
  // typed. The second report runs without choosing a classification again, so the first choice was
  // kept. Cancelling stops the run and drops that choice: the next confirmation is told that none
  // was given, yet still prints.
  Play(Vorb2_WinRptMCH, {Press("?Button1"),
                         ExpectMessage("Debe Indicar Campos de Pantalla "),
                         ExpectFocus("?glo:ano_incial"),
                         Type("?glo:ano_incial", "2024"),
                         Choose("2024|02"),
                         ExpectShown("?glo:mes_final", "02"),
                         Type("?glo:mes_final", ""),
                         Type("?glo:ano_final", "2024"),
                         ExpectShown("?glo:mes_final", "02"),
                         Type("?GLO:CLASIFICADO", "1"),
                         Press("?Button1"),
                         Press("?Button2"),
                         Type("?QCL:CNS", "1"),
                         Press("?Button2"),
                         Press("?Button3"),
                         ExpectReport("Vorb2:RptMCH"),
                         Press("?Button1"),
                         Press("?Button3"),
                         ExpectReport("Vorb2:RptMCH"),
                         Press("?Button1"),
                         Press("?Cancel"),
                         ExpectMessage("Cancelado en Clasificacion: Proceso no Continuado "),
                         Press("?Button1"),
                         Press("?Button3"),
                         ExpectMessage("No Indico Clasificacion"),
                         ExpectReport("Vorb2:RptMCH")});
  // The last run had no classification, so nothing may remain in the shared glo.QCL.
  EXPECT_TRUE(glo.QCL.empty());
}

}  // namespace
}  // namespace talverin::test
