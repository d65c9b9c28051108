/*
 * Checks the general ledger and its prepared form over January and February 2024. Tests reshape
 * the books before running, since a report sees the tables as they stand at that moment, and then
 * compare the lines that Body or Ledger returns. Where a range opens in a later month, or the
 * window's own statement decides the rows, the expected amounts come from RangeTotals or a query
 * and are pinned to literal figures before they are used.
 */
#include "tests/ledgers/small_books.h"
#include "tests/support/range_totals.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

const std::string kGeneral = "Vorb2:WinRptAuxGen" + kTwoMonths;

class GeneralLedger : public SmallBooks {
 protected:
  // Without the two characters that head each account line.
  Lines Ledger(const std::string& words) {
    Lines lines = Body(kGeneral + words, "Cheque");
    // Goes by length in bytes, so a heading such as 13 is dropped and longer lines stay; a test
    // that wants the headings calls Body.
    std::erase_if(lines, [](const std::string& line) { return line.size() == 2; });
    return lines;
  }
};

TEST_F(GeneralLedger, DetailGoesMonthByMonthAndTheTotalOpensOnce) {
  // January closes at 150.00 and February opens with it, so the total opens with January's 100.00
  // alone instead of 250.00. Its debits are 50.00 + 900.10 = 950.10, and 100.00 + 950.10 - 20.00 =
  // 1,030.10 closes it at February's figure.
  EXPECT_THAT(Body(kGeneral + kCustomers + kDetailed, "Cheque"),
              ElementsAre("13", "1305|Clientes|2024|01|100.00|50.00|0.00|150.00",
                          "Movimientos de la Cuenta|1305|Clientes|Débitos|Créditos",
                          "* T1 Niño|100.00|50.00|0.00|150.00", "FV|05.01.2024|H1|F1|Enero|50.00|0.00", "13",
                          "1305|Clientes|2024|02|150.00|900.10|20.00|1,030.10", "* 800|0.00|0.00|20.00|(20.00)",
                          "NC|10.02.2024|N1|77|Nota|0.00|20.00", "* T1 Niño|150.00|900.10|0.00|1,050.10",
                          "FV|01.02.2024|H2|F2|Venta|600.10|0.00", "FV|29.02.2024|F3|Obra|300.00|0.00",
                          "Total General :|100.00|950.10|20.00|1,030.10"));
}

// A ledger of few lines searches each line's header; one of many reads the company's headers of each period
// first. Either way a line shows its own company's header, and no document where its company has none; a header
// kept in another period than its line, or in none, is found all the same.
TEST_F(GeneralLedger, EachLineShowsItsHeadersDocumentWhetherTheHeadersAreReadFirstOrNot) {
  // One header is put in February and one in December 2023, outside the range, so reading the
  // headers of the range alone would lose a document. The V4 of company 02 must lend its Ajeno to
  // no line of company 01.
  books.Execute(
      "UPDATE MCP SET ANO = '2024', MES = '02' WHERE MCPCNS = 'V2';"
      " UPDATE MCP SET ANO = '2023', MES = '12' WHERE MCPCNS = 'V1';"
      " INSERT INTO MCP (COMPANIA, MCPCNS, ANO, MES, DOCUMENTO) VALUES ('02', 'V4', '2024', '02', 'Ajeno');");
  const Lines read_first = Body(kGeneral + kCustomers + kDetailed, "Cheque");
  // A hundred headers of company 03 make the table large against the ledger's few lines, which
  // tips the choice from reading first to searching. V1 and V2 repeat numbers of company 01, so a
  // search by number alone could show Otra.
  books.Execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100)"
      " INSERT INTO MCP (COMPANIA, MCPCNS, DOCUMENTO) SELECT '03', 'V' || i, 'Otra' FROM n;");
  EXPECT_THAT(read_first,
              IsSupersetOf({"FV|05.01.2024|H1|F1|Enero|50.00|0.00", "FV|29.02.2024|F3|Obra|300.00|0.00",
                            "NC|10.02.2024|N1|77|Nota|0.00|20.00"}));
  EXPECT_EQ(Body(kGeneral + kCustomers + kDetailed, "Cheque"), read_first);
}

// Without the index that gives them in order, the engine finds a row's lines in the order of posting; the
// ledger still lists them by reference and then by posting, counting 1000 after 999.
TEST_F(GeneralLedger, ARowsLinesGoByReferenceAndThenByPostingWhateverOrderTheyAreFoundIn) {
  // The R rows tie on reference, and as text 1000 would come before 999; the A row is posted last
  // and must come first of the three.
  books.Execute(R"(
    DROP INDEX MCHCUENTA;
    INSERT INTO MCH (ROWID, COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, COMPROBANTE, FECHACTABLE, REFERENCIA1,
                     DETALLE, TIPO, VALOR) VALUES
      (999, '01', '2024', '02', '1305', 'T1', 'A', 'FV', '20240203', 'R', 'Primera R', 'DB', 1),
      (1000, '01', '2024', '02', '1305', 'T1', 'A', 'FV', '20240203', 'R', 'Segunda R', 'DB', 1),
      (1001, '01', '2024', '02', '1305', 'T1', 'A', 'FV', '20240203', 'A', 'Primera A', 'DB', 1);)");
  Lines sales = Body(kGeneral + kCustomers + kDetailed, "Cheque");
  std::erase_if(sales, [](const std::string& line) { return !line.starts_with("FV|"); });
  EXPECT_THAT(sales, ElementsAre(HasSubstr("Enero"), "FV|03.02.2024|A|Primera A|1.00|0.00", HasSubstr("Venta"),
                                 "FV|03.02.2024|R|Primera R|1.00|0.00", "FV|03.02.2024|R|Segunda R|1.00|0.00",
                                 HasSubstr("Obra")));
}

// A row of more lines than the ledger holds at once comes from a statement of its own, and the rows after it
// still get theirs.
TEST_F(GeneralLedger, ARowOfManyLinesGoesByReferenceToo) {
  // The references run down from R16999 to R00000 as posting goes on, the reverse of the order
  // wanted, and %05d pads them so that text order equals number order.
  books.Execute(R"(
    DROP INDEX MCHCUENTA;
    WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 17000)
    INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, COMPROBANTE, FECHACTABLE, REFERENCIA1, DETALLE,
                     TIPO, VALOR)
      SELECT '01', '2024', '02', '1305', 'T1', 'A', 'FV', '20240203', printf('R%05d', 17000 - i), 'Masiva', 'DB', 1
      FROM n;)");
  Lines sales = Body(kGeneral + kCustomers + kDetailed, "Cheque");
  std::erase_if(sales, [](const std::string& line) { return !line.starts_with("FV|"); });
  // The 17000 new lines plus Enero, Venta and Obra; the slice below leaves those three out.
  ASSERT_EQ(sales.size(), 17003U);
  EXPECT_THAT((Lines{sales[0], sales[1], sales.back()}),
              ElementsAre(HasSubstr("Enero"), HasSubstr("Venta"), HasSubstr("Obra")));
  const Lines many(sales.begin() + 2, sales.end() - 1);
  EXPECT_EQ(many.front(), "FV|03.02.2024|R00000|Masiva|1.00|0.00");
  EXPECT_EQ(many.back(), "FV|03.02.2024|R16999|Masiva|1.00|0.00");
  // Looks for a neighbour that is equal or smaller; finding none means strictly ascending lines,
  // so with 17000 of them from R00000 to R16999 no reference is repeated or missing.
  EXPECT_TRUE(std::ranges::adjacent_find(many, std::greater_equal<>()) == many.end());
}

TEST_F(GeneralLedger, AGroupIsHeadedByItsTotalOverTheWholeRange) {
  // Group A opens with January's 100.00 and adds both months, 50.00 + 900.10 = 950.10; B has a
  // February row alone. The total adds the two groups, and the lines of account 1 repeat those of
  // 1305 without being counted again.
  EXPECT_THAT(
      Ledger(" --set GLO:TODAS_CUE=1 --set GLO:CUENTA=1 --set GLO:CUENTA1=2 --classify Ccosto=A..B"),
      ElementsAre(
          "Ccosto : A|Norte", "100.00|950.10|0.00|1,050.10", "1|Activo|2024|01|100.00|50.00|0.00|150.00",
          "1305|Clientes|2024|01|100.00|50.00|0.00|150.00", "1|Activo|2024|02|150.00|900.10|0.00|1,050.10",
          "1305|Clientes|2024|02|150.00|900.10|0.00|1,050.10", "Ccosto : B|Sur", "0.00|0.00|20.00|(20.00)",
          "1|Activo|2024|02|0.00|0.00|20.00|(20.00)", "1305|Clientes|2024|02|0.00|0.00|20.00|(20.00)",
          "Total General :|100.00|950.10|20.00|1,030.10"));
}

// Luca bought in December and not in January, so the books carry nothing for him into January: his first row of
// the range is February's, which opens with what he owed.
TEST_F(GeneralLedger, AKeyThatFirstHasARowLaterInTheRangeOpensThere) {
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, SALDOINICIAL, DEBITOS, CREDITOS)"
      " VALUES ('01', '2024', '02', '1305', 'T2', 'A', 70.40, 0, 10)");
  const std::string customers =
      "COMPANIA = '01' AND ANO || MES BETWEEN '202401' AND '202402' AND CUENTA = '1305'";
  // Pins RangeTotals to worked figures before it serves as expectation: opening 100.00 + 70.40 =
  // 170.40, without T1's 150.00 of February, which January already carries; credits 20.00 + 10.00;
  // closing 170.40 + 950.10 - 30.00 = 1,090.50. February's own line does open with 150.00 + 70.40
  // = 220.40.
  EXPECT_EQ(RangeTotals(books, customers), "170.40|950.10|30.00|1,090.50");
  EXPECT_EQ(RangeTotals(books, customers + " AND CCOSTO = 'A'"), "170.40|950.10|10.00|1,110.50");
  EXPECT_THAT(Ledger(kCustomers + " --classify Ccosto=A..B"),
              ElementsAre("Ccosto : A|Norte", RangeTotals(books, customers + " AND CCOSTO = 'A'"),
                          "1305|Clientes|2024|01|100.00|50.00|0.00|150.00",
                          "1305|Clientes|2024|02|220.40|900.10|10.00|1,110.50", "Ccosto : B|Sur",
                          "0.00|0.00|20.00|(20.00)", "1305|Clientes|2024|02|0.00|0.00|20.00|(20.00)",
                          "Total General :|" + RangeTotals(books, customers)));
}

TEST_F(GeneralLedger, EachChosenThirdPartyHasItsOwnAccountLine) {
  EXPECT_THAT(Ledger(" --classify Tercero=0..Z"),
              ElementsAre("1305|Clientes|2024|01|100.00|50.00|0.00|150.00",
                          "1305|Clientes|2024|02|0.00|0.00|20.00|(20.00)",
                          "1305|Clientes|2024|02|150.00|900.10|0.00|1,050.10",
                          "Total General :|100.00|950.10|20.00|1,030.10"));
}

TEST_F(GeneralLedger, RowsThatAreLeftOutDoNotShiftTheLinesOfTheOthers) {
  // January's row and two movements shrink to 0.4, which counts as zero and keeps them out. The
  // two new movements belong to no printed row: one is on the summing account 1, the other on
  // third party 900, which has no balance. Neither may appear or push Venta and Obra under another
  // row, and DETALLE in capitals still marks a posting account.
  books.Execute(R"(
    UPDATE SAC SET SALDOINICIAL = 0, DEBITOS = 0.4 WHERE MES = '01';
    UPDATE MCH SET VALOR = 0.4 WHERE DETALLE IN ('Enero', 'Nota');
    UPDATE CUE SET TIPO = 'DETALLE' WHERE CUENTA = '1305';
    INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, DETALLE, VALOR) VALUES
      ('01', '2024', '02', '1', '', 'A', 'En una cuenta de suma', 5), ('01', '2024', '02', '1305', '900', 'A', 'Sin saldo', 5);)");
  EXPECT_THAT(
      Ledger(kDetailed + " --set GLO:TODAS_CUE=1 --set GLO:CUENTA=1 --set GLO:CUENTA1=2"),
      ElementsAre("1|Activo|2024|02|150.00|900.10|20.00|1,030.10",
                  "1305|Clientes|2024|02|150.00|900.10|20.00|1,030.10", HasSubstr(kMovementsOfCustomers),
                  "* 800|0.00|0.00|20.00|(20.00)", "* T1 Niño|150.00|900.10|0.00|1,050.10", HasSubstr("Venta"),
                  HasSubstr("Obra"), HasSubstr("Total General :")));
}

TEST_F(GeneralLedger, AnAccountThatSumsToZeroLeavesOutItsFirstRowAlone) {
  // The row of 800 comes first in February and goes together with its Nota; T1, the next, stays
  // with zeros and its movements. January has one row for the account, so nothing of it is
  // printed.
  books.Execute("UPDATE SAC SET SALDOINICIAL = 0, DEBITOS = 0, CREDITOS = 0");
  EXPECT_THAT(Ledger(kDetailed + kCustomers),
              ElementsAre(HasSubstr(kMovementsOfCustomers), "* T1 Niño|0.00|0.00|0.00|0.00", HasSubstr("Venta"),
                          HasSubstr("Obra")));
}

TEST_F(GeneralLedger, TheSameCodeInTwoDimensionsHeadsTwoGroups) {
  // The row of 800 leaves Ccosto B for Ubicacion A, so the code A exists in both dimensions; a
  // break that looked at the code alone would miss the change between them.
  books.Execute("UPDATE SAC SET CCOSTO = '', UBICACION = 'A' WHERE IDTERCERO = '800'");
  const Lines lines = Ledger(kCustomers + " --classify Ccosto=..Z --classify Ubicacion=..Z");
  EXPECT_THAT(lines, testing::Contains(HasSubstr("Ubicacion : A")));
  EXPECT_THAT(lines, testing::Contains("Ccosto : A|Norte").Times(2));
}

TEST_F(GeneralLedger, ARowWithNeitherThirdPartyNorMovementsDoesNotEndTheLastThirdParty) {
  // January ends with T1, and in February the blank row stands before T1's. As it does not end T1,
  // February brings no second heading; with 800 in between, as in the detail test above, there are
  // two.
  books.Execute("UPDATE SAC SET IDTERCERO = '' WHERE IDTERCERO = '800'");
  EXPECT_THAT(Ledger(kDetailed + kCustomers), testing::Contains(HasSubstr("* T1")).Times(1));
}

TEST_F(GeneralLedger, TextFileHoldsTheLastValues) {
  EXPECT_THAT(
      ShortTextFile(books, kGeneral + kCustomers + kDetailed + " --classify Ccosto=A..B"),
      ElementsAre("0.00,0.00,20.00,-20.00,1305  Clientes,2024,02,0.00,0.00,20.00,-20.00,0.00,20.00,-20.00,"
                  "0.00,* 800,Movimientos de la Cuenta,1305  Clientes,Débitos,Créditos,NC,,N1,Nota,77,0.00,"
                  "20.00,TOTAL,Clientes,Total Debitos,Total Creditos,50.00,20.00,950.10,20.00,100.00,"
                  "Total General :,1030.10"));
}

using PreparedLedger = SmallBooks;
const std::string kPrepared = "Vorb2:WinRptAuxGen Vorb2:RptAuxGenCOPY" + kTwoMonths;

TEST_F(PreparedLedger, HasALineForEachRowOfAPostingAccountUnderItsOwnPeriod) {
  // Each balance row has its line, so T1's 600.10 and 300.00 stay apart in February where the
  // general ledger shows 900.10. Account 1 is in the range yet gets no line, as it is a summing
  // account.
  const ReportRun run = books.Run(kPrepared + " --set GLO:TODAS_CUE=1 --set GLO:CUENTA=1 --set GLO:CUENTA1=2");
  EXPECT_THAT(run.Body("Saldo Inicial"),
              ElementsAre("1305|Clientes|2024|01", "T1|Niño|100.00|50.00|0.00|150.00", "1305|Clientes|2024|02",
                          "T1|Niño|150.00|600.10|0.00|750.10", "T1|Niño|0.00|300.00|0.00|300.00",
                          "0.00|0.00|20.00|(20.00)"));
  EXPECT_THAT(run.pages.at(0), IsSupersetOf({HasSubstr("Inicial :|2024 01|Enero de 2024"),
                                             HasSubstr("Final :|2024 02|Febrero de 2024")}));
}

TEST_F(PreparedLedger, DetailHasTheBreakHeadingAndTheRowsMovements) {
  const std::string words = kPrepared + kDetailed + " --classify Ccosto=B..B";
  EXPECT_THAT(Body(words),
              ElementsAre("1305|Clientes|2024|02", "SAC.CENTROCOSTO|B|,Sur", "0.00|0.00|20.00|(20.00)",
                          "MOVIMIENTOS :", "Comprobante|Fecha|Docto.|Ref.|Detalle|Débitos|Créditos",
                          "NC|10.02.2024|01|N1|Nota|0.00|20.00", "4135|Ventas|2024|02",
                          "SAC.CENTROCOSTO|B|,Sur", "0.00|20.00|0.00|20.00"));
  EXPECT_THAT(
      ShortTextFile(books, words),
      ElementsAre("0.00,20.00,20.00,,,0.00,,MOVIMIENTOS :,Comprobante,Fecha,Docto.,Ref.,Detalle,Débitos,"
                  "Créditos,NC,01,N1,Nota,0.00,20.00"));
}

// The window brings in the rows of each chosen dimension's range, one range after the other, so a row needs to
// be in one of them only; the ledger's own statement would want both. The balances by the one whose tax number
// is 800 find no third party. The headings have no amounts.
TEST_F(PreparedLedger, RunsTheWindowsStatementWithARangeForEachDimension) {
  // This row stays in Ccosto A, outside B..B, and comes in through Ubicacion alone.
  books.Execute("UPDATE SAC SET UBICACION = 'X' WHERE PROYECTO = 'P1'");
  // When no third party is found the joined name is NULL as a whole, and COALESCE replaces both
  // cells at once. The formats write no thousands separator, so the query matches the ledger while
  // amounts stay below 1,000.00.
  const Lines expected = books.Query(
      "SELECT COALESCE(PRO.IDTERCERO || '|' || PRO.RAZONSOCIAL || '|', '')"
      " || printf('%.2f|%.2f|%.2f|', SALDOINICIAL, DEBITOS, CREDITOS)"
      " || printf(CASE WHEN SALDOINICIAL + DEBITOS - CREDITOS < 0 THEN '(%.2f)' ELSE '%.2f' END,"
      " abs(SALDOINICIAL + DEBITOS - CREDITOS))"
      " FROM SAC JOIN CUE USING (COMPANIA, CUENTA) LEFT JOIN PRO USING (IDTERCERO)"
      " WHERE SAC.COMPANIA = '01' AND TIPO = 'Detalle' AND ANO || MES BETWEEN '202401' AND '202402'"
      " AND (CCOSTO BETWEEN 'B' AND 'B' OR UBICACION BETWEEN 'X' AND 'X')"
      " ORDER BY ANO, MES, SAC.CUENTA, CCOSTO, UBICACION");
  // Keeps an empty query from agreeing with an empty ledger.
  ASSERT_THAT(expected, ElementsAre("T1|Niño|0.00|300.00|0.00|300.00", "0.00|0.00|20.00|(20.00)",
                                    "0.00|20.00|0.00|20.00"));
  Lines balance_lines;
  for (const std::string& line : Body(kPrepared + " --classify Ccosto=B..B --classify Ubicacion=X..X")) {
    // The expected closing balances are whole amounts, so these endings pick the balance lines
    // from the headings; a row closing in other cents would be passed over.
    if (line.ends_with(".00") || line.ends_with(".00)")) balance_lines.push_back(line);
  }
  EXPECT_EQ(balance_lines, expected);
}

}  // namespace
}  // namespace talverin::test
