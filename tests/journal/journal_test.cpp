/*
 * Tests the daily journal, which prints balance rows from a chosen level down and, under posting
 * accounts, their voucher lines either summed or in detail. Account rows come from SAC and the
 * lines beneath from MCH, matched by more than the account, as third party, cost centre and
 * project part them. Several tests alter one of the two tables to show which figures depend on it.
 * Others cover classification ranges, page breaks, the text file and the order of the window's
 * checks.
 */
#include "platform/data/globals.h"
#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

using Journal = JournalTest;

// Ends in the space of kFebruary, so options can be appended directly.
const std::string kWindow = "Vorb2:WinRptDiario" + kFebruary;

TEST_F(Journal, SummaryListsTheRowsThatMovedFromTheLevelDownWithTheirVoucherSums) {
  // No level is set, and the rows start at the two-digit account 11, which agrees with the 2 that
  // the window shows at first.
  const ReportRun run = books.Run(kWindow);
  EXPECT_EQ(run.pages.at(0).at(0), "Andina S.A.S.|900123456");
  // An account has a line per balance row, and a zero amount is left out, so the 20.00 of 110505
  // is a credit although it looks like a debit. The row with just an opening balance of 7 is
  // missing. The totals take the posting accounts alone: 200 + 1,000.50 + 20 = 1,220.50 in debits.
  EXPECT_THAT(run.Body("Créditos"),
              ElementsAre("11|Disponible|1,200.50", "11|Disponible|20.00", "110505|Caja|200.00", ">>|FV|200.00",
                          "110505|Caja|1,000.50", ">>|FV|1,000.50", "110505|Caja|20.00", ">>|CE|20.00",
                          "413505|Ventas|20.00|1,200.50", ">>|CE|20.00", ">>|FV|1,200.50",
                          "TOTALES GENERALES|1,220.50|1,220.50"));
}

// The headers of the month are read at once; one kept in another month than its lines is found all the same.
TEST_F(Journal, DetailShowsTheHeadersDocumentAndCutsTheRangeToTheLevel) {
  // Without its header the payment still prints, as CE|20.00 with no document. V10 must find H10
  // although its header now lies in month 01.
  books.Execute("DELETE FROM MCP WHERE MCPCNS = 'E1'; UPDATE MCP SET MES = '01' WHERE MCPCNS = 'V10'");
  // Level 3 cuts both bounds to four digits, giving 4135..4135, which holds 413505. Uncut, the
  // lower bound 413599 would lie above that account.
  EXPECT_THAT(Body(kWindow + "--set GLO:TPINFORME=Detallado --set GLO:NVL=3 --set GLO:TODAS_CUE=1 "
                             "--set GLO:CUENTA=413599 --set GLO:CUENTA1=4135",
                   "Comprobante|Fecha|Docto|Refe"),
              ElementsAre("413505|Ventas|20.00|1,200.50", "FV|000009|H9|200.00", "FV|000010|H10|1,000.50",
                          "CE|20.00", "TOTALES GENERALES|20.00|1,200.50"));
}

TEST_F(Journal, ClassifiedLineCountsOnceUnderItsOwnRowWhenInAnyRange) {
  // Here one matching range is enough. The payment is in both, by T2 and by B, and still counts
  // once. The lines of 413505 are in neither: its row prints bare and adds nothing to the totals.
  // Lower-case t1 and t2 match the stored capitals.
  EXPECT_THAT(Body(kWindow + "--set GLO:NVL=4 --classify Tercero=t1..t2 --classify Ccosto=B..B", "Créditos"),
              ElementsAre("110505|Caja|200.00", ">>|FV|200.00", "110505|Caja|1,000.50", ">>|FV|1,000.50",
                          "110505|Caja|20.00", ">>|CE|20.00", "413505|Ventas|20.00|1,200.50",
                          "TOTALES GENERALES|1,200.50|20.00"));
}

TEST_F(Journal, AnEmptyRangeTakesNoLineAndWhenEveryRangeIsEmptyThereIsNothingToPrint) {
  // The bounds t2..t1 are reversed, so that range matches nothing and the payment comes in through
  // cost centre B alone. The other account rows remain without lines.
  EXPECT_THAT(Body(kWindow + "--set GLO:NVL=4 --classify Tercero=t2..t1 --classify Ccosto=B..B", "Créditos"),
              ElementsAre("110505|Caja|200.00", "110505|Caja|1,000.50", "110505|Caja|20.00", ">>|CE|20.00",
                          "413505|Ventas|20.00|1,200.50", "TOTALES GENERALES|20.00"));
  // With both ranges reversed no line is left, and bare account rows are not enough to print a
  // report.
  EXPECT_THAT(Refusal(kWindow + "--set GLO:NVL=4 --classify Tercero=t2..t1 --classify Ccosto=B..A"),
              HasSubstr("No hay nada que imprimir"));
}

TEST_F(Journal, TwoEqualBalanceRowsListTheirLinesOnce) {
  // Adds a balance row without a voucher line. The second row prints bare, and the credit total
  // stays 1,220.50 rather than 1,240.50, so the totals follow the listed lines.
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, CREDITOS) "
      "VALUES ('01', '2024', '02', '110505', 'T2', 'B', 20)");
  const std::string kAccounts = kWindow + "--set GLO:NVL=4 --set GLO:TPINFORME=";
  EXPECT_THAT(
      Body(kAccounts + "Sumario", "Créditos"),
      ElementsAre("110505|Caja|200.00", ">>|FV|200.00", "110505|Caja|1,000.50", ">>|FV|1,000.50",
                  "110505|Caja|20.00", ">>|CE|20.00", "110505|Caja|20.00", "413505|Ventas|20.00|1,200.50",
                  ">>|CE|20.00", ">>|FV|1,200.50", "TOTALES GENERALES|1,220.50|1,220.50"));
  // In detail the two cash sales of 100 stay separate lines, where the summary shows one of 200.
  EXPECT_THAT(
      Body(kAccounts + "Detallado", "Comprobante|Fecha|Docto|Refe"),
      ElementsAre("110505|Caja|200.00", "FV|000009|H9|100.00", "FV|000009|H9|100.00", "110505|Caja|1,000.50",
                  "FV|000010|H10|1,000.50", "110505|Caja|20.00", "CE|000001|H1|20.00", "110505|Caja|20.00",
                  "413505|Ventas|20.00|1,200.50", "FV|000009|H9|200.00", "FV|000010|H10|1,000.50",
                  "CE|000001|H1|20.00", "TOTALES GENERALES|1,220.50|1,220.50"));
}

TEST_F(Journal, APostingAccountIsNotPartedFromItsFirstLine) {
  // Rows with one line and with two, so that the pages break at every place.
  books.Execute(R"(
    WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200)
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, DEBITOS) SELECT '01', '2024', '02', '110505', I, 1 FROM N;
    INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, COMPROBANTE, TIPO, VALOR)
      SELECT COMPANIA, ANO, MES, CUENTA, IDTERCERO, 'CE', 'DB', 1 FROM SAC WHERE DEBITOS = 1 UNION ALL
      SELECT COMPANIA, ANO, MES, CUENTA, IDTERCERO, 'FV', 'DB', 0 FROM SAC WHERE DEBITOS = 1 AND IDTERCERO % 3 = 0)");
  const ReportRun run = books.Run(kWindow);
  // Without several page breaks the loop below would prove little, so too few pages end the test.
  ASSERT_GT(run.pages.size(), 5u);
  for (const Lines& page : run.pages) {
    // Searches from the bottom for the last account row of the page, the one that a break could
    // part from its lines.
    const auto last_account = std::find(page.rbegin(), page.rend(), "110505|Caja|1.00");
    // A page without such a row has nothing to check; base() would then be the start of the page.
    if (last_account == page.rend()) continue;
    // base() points one past the row found, so the search covers the lines below it on the same
    // page.
    EXPECT_THAT(Lines(last_account.base(), page.end()), Contains(">>|CE|1.00"));
  }
}

TEST_F(Journal, TextFileHasALineForEachListedRow) {
  // Calls the report procedure directly instead of the window. Level 4 leaves four rows that
  // moved: three of 110505 and one of 413505.
  const Lines lines = books.TextFile("Vorb2:RptDiario" + kFebruary + "--set GLO:NVL=4");
  // Must be fatal, since lines[3] would otherwise read past the end.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[3],
            "000000000020.00,1200.5,413505,Ventas,20,,,CE,0,FV,000000000000.00,000000001200.50,>>,"
            "TOTALES GENERALES,000000001220.50,000000001220.50,");
}

TEST_F(Journal, WindowChecksItsFieldsInOrder) {
  // The checks come in the order period, level, account range, and each message appears once the
  // earlier ones are satisfied. An unknown level opens a list; closing it leaves the wrong value
  // for the button to reject. The account 12 leads to a choice, and the chosen 413505 is copied to
  // the upper bound. Cancelling the classification stops the run, while confirming an empty one
  // gives a message and still prints.
  Play(Vorb2_WinRptDiario, {ExpectShown("?glo:nvl", "2"),
                            ExpectVisible("?glo:cuenta", false),
                            Press("?Button2"),
                            ExpectMessage("Error: Debe Indicar Periodo Contable "),
                            ExpectFocus("?CallLookup"),
                            Press("?CallLookup"),
                            Choose("2024|02"),
                            Type("?glo:nvl", "9"),
                            CloseWindow(),
                            Press("?Button2"),
                            ExpectMessage("Error: Nivel de Cuenta no Encontrado "),
                            Type("?glo:nvl", "3"),
                            Type("?GLO:TODAS_CUE", "1"),
                            Press("?Button2"),
                            ExpectMessage("Error: Debe Indicar Campos de Pantalla "),
                            ExpectFocus("?CallLookup:3"),
                            Type("?glo:cuenta", "12"),
                            Choose("413505"),
                            ExpectShown("?glo:cuenta1", "413505"),
                            Type("?GLO:CLASIFICADO", "1"),
                            Press("?Button2"),
                            Press("?Cancel"),
                            ExpectMessage("Cancelado en Clasificación: Proceso no Continuado "),
                            Press("?Button2"),
                            Press("?Button3"),
                            ExpectMessage("No Indico Clasificacion"),
                            ExpectReport("Vorb2:RptDiario")});
  // The chosen month stays in the global after the window has ended.
  EXPECT_EQ(glo.MES, "02");
}

}  // namespace
}  // namespace talverin::test
