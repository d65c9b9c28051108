/*
 * Prints the trial balance for February 2024 and compares its lines with figures worked out from
 * kSales. Each test gets its own Books, may alter the rows with SQL, and passes options as command
 * words through Body or Detailed, or straight to Books for whole pages and the text file. Totals
 * add one-digit accounts alone, which is why ranges on 1305 or 130505 end in zeros.
 */
#include <gmock/gmock.h>

#include "tests/balances/sales.h"
#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kFebruary = "Vorb2:WinRptSACP --set GLO:ANO=2024 --set GLO:MES=02 ";
constexpr const char* kCaptions = "NOMBRE DE LA CUENTA";

class TrialBalance : public testing::Test {
 protected:
  Lines Body(const std::string& words) { return books.Body(kFebruary + words, kCaptions); }

  Lines Detailed(const std::string& words) {
    return Body(
        "--set GLO:TIP_INF=Detallado --set GLO:TODAS_CUE=1 --set GLO:CUENTA=130505 --set GLO:CUENTA1=130505 " +
        words);
  }

  Books books{kSales};
};

// Level 3 reaches four-digit accounts, so 130505 is left out. Account 5, with 0.40 and 0.30, is
// dropped as zero and its debit with it: 1,300.10 + 20.00 makes 1,320.10, not 1,320.40.
TEST_F(TrialBalance, SummaryGoesDownToTheLevelAndTotalsTheClasses) {
  const ReportRun run = books.Run(kFebruary + std::string("--set GLO:NVL=3"));
  ASSERT_EQ(run.pages.size(), 1u) << run.errors;
  EXPECT_THAT(
      run.pages[0],
      ElementsAre("Andina S.A.S.|900123456-7|Pagina 1", "Balance de Prueba|Fecha : 15.01.2025",
                  "Período 2024 02|Hora : 14.05.09", HasSubstr("Sistema - Talverin|Fecha : Febrero de 2024|"),
                  "Ref - Vorb2:RptSACP", "CUENTA|NOMBRE DE LA CUENTA|SALDO INICIAL|DEBITOS|CREDITOS|SALDO",
                  "1|Activo|50.00|1,300.10|20.00|1,330.10", "1305|Clientes|50.00|1,300.10|20.00|1,330.10",
                  "4|Ingresos|(50.00)|20.00|1,300.10|(1,330.10)", "TOTALES ...|1,320.10|1,320.10",
                  "Hoja 1 de 1"));
}

TEST_F(TrialBalance, CentsAloneCountAsZeroUnlessZerosAreWanted) {
  EXPECT_THAT(Body("--set GLO:NVL=1 --set GLO:IMPRIMECEROS=1 --set GLO:TODAS_CUE=1 --set GLO:CUENTA=5 "
                   "--set GLO:CUENTA1=5"),
              ElementsAre("5|Gastos|0.40|0.30|0.00|0.70", "TOTALES ...|0.30|0.00"));
}

// The closing balance does not decide: 0.40 + 0.30 gives 0.70, yet the unaltered row is dropped,
// while an opening of 0.50 keeps it.
TEST_F(TrialBalance, HalfAPesoIsNotZero) {
  books.Execute("UPDATE SAC SET SALDOINICIAL = 0.5 WHERE CUENTA = '5'");
  EXPECT_THAT(Body("--set GLO:NVL=1"), testing::Contains("5|Gastos|0.50|0.30|0.00|0.80"));
}

TEST_F(TrialBalance, RangeCountsOnlyWhileItsBoxIsTicked) {
  const std::string range = "--set GLO:NVL=4 --set GLO:CUENTA=1305 --set GLO:CUENTA1=1305";
  // Unticked, the range is ignored: 1, 1305, 130505, 4 and the totals make five lines.
  EXPECT_THAT(Body(range), testing::SizeIs(5));
  // 130505 sorts after the upper end 1305, so the range takes in no subaccounts.
  EXPECT_THAT(Body("--set GLO:TODAS_CUE=1 " + range),
              ElementsAre(StartsWith("1305|"), "TOTALES ...|0.00|0.00"));
}

// Account 4 keeps its balances but loses its chart entry. The summary prints the amounts without
// code and name, the detailed form prints no line, and both still add 20.00 and 1,300.10 to the
// totals.
TEST_F(TrialBalance, AccountMissingFromTheChartIsNamelessOrSkippedButStillTotalled) {
  books.Execute("DELETE FROM CUE WHERE CUENTA = '4'; DELETE FROM SAC WHERE CUENTA <> '4'");
  EXPECT_THAT(Body("--set GLO:NVL=1"),
              ElementsAre("(50.00)|20.00|1,300.10|(1,330.10)", "TOTALES ...|20.00|1,300.10"));
  EXPECT_THAT(Body("--set GLO:NVL=1 --set GLO:TIP_INF=Detallado"), ElementsAre("TOTALES ...|20.00|1,300.10"));
}

// The heading puts a comma before each dimension's value, so D1 and B give ",D1,B". Tercero
// narrows the rows to T2 but adds nothing to it, and alone it yields no heading.
TEST_F(TrialBalance, HeadingNamesTheDimensionsByPriorityButNeverTheThirdParty) {
  books.Execute(
      "UPDATE SAC SET DPTO = 'D1'; UPDATE MCH SET DPTO = 'D1'; INSERT INTO DTS VALUES ('Depto', 'D1', "
      "'Ventas')");
  const char* line = "130505|Nacionales|0.00|0.00|20.00|(20.00)";
  EXPECT_THAT(
      Detailed("--set GLO:NVL=4 --classify Depto=D1..D1 --classify Tercero=T2..T2 --classify Ccosto=A..B"),
      ElementsAre(",D1,B", "DPTO : D1|Ventas Ccosto : B|Sur", line, _, _, kPayment, _));
  EXPECT_THAT(Detailed("--set GLO:NVL=4 --classify Tercero=T2..T2"), ElementsAre(line, _, _, kPayment, _));
}

TEST_F(TrialBalance, ClassifiedSummarySumsOnlyTheRangeTypedInAnyCase) {
  EXPECT_THAT(Body("--set GLO:NVL=3 --classify ccosto=b..c"),
              ElementsAre(",B", "Ccosto : B|Sur", "1|Activo|0.00|0.00|20.00|(20.00)",
                          "1305|Clientes|0.00|0.00|20.00|(20.00)", "TOTALES ...|0.00|20.00"));
}

// Three balance rows merge into one line: 50.00 + 1,000.10 + 300.00 - 20.00 = 1,330.10. Listing
// movements per row would repeat the sales of T1, who has two rows.
TEST_F(TrialBalance, DetailedAccountLineSumsItsRowsAndListsEachMovementOnce) {
  EXPECT_THAT(Detailed("--set GLO:NVL=4"),
              ElementsAre("130505|Nacionales|50.00|1,300.10|20.00|1,330.10", "Movimientos :|Nacionales",
                          kMovementCaptions, kSale, kProjectSale, kPayment, "TOTALES ...|0.00|0.00"));
}

// At level 5 the three rows stay apart. Both sales of T1 follow the first row, so the project row,
// of the same third party, has none left to list.
TEST_F(TrialBalance, LevelFiveNamesFurtherRowsByTheirThirdParty) {
  EXPECT_THAT(
      Detailed("--set GLO:NVL=5"),
      ElementsAre("130505|Nacionales|50.00|1,000.10|0.00|1,050.10", "Movimientos :|Nacionales",
                  kMovementCaptions, kSale, kProjectSale, "130505|T1 Niño & Cía|0.00|300.00|0.00|300.00",
                  "130505|T2 D'Luca|0.00|0.00|20.00|(20.00)", kPayment, "TOTALES ...|0.00|0.00"));
}

TEST_F(TrialBalance, EachGroupHasItsOwnAccountLineAndMovements) {
  books.Execute("DELETE FROM CUI");
  EXPECT_THAT(
      Detailed("--set GLO:NVL=4 --classify Ccosto=A..B"),
      ElementsAre(",A", "Ccosto : A|Norte", "130505|Nacionales|50.00|1,300.10|0.00|1,350.10",
                  "Movimientos :|Nacionales", kMovementCaptions, kSale, kProjectSale, ",B", "Ccosto : B|Sur",
                  "130505|Nacionales|0.00|0.00|20.00|(20.00)", kPayment, "TOTALES ...|0.00|0.00"));
}

TEST_F(TrialBalance, MovementsWithADimensionThatTheBalancesLackAreNotLost) {
  // The balances have no UBICACION. The open lower end of ..Z admits their empty value, and the
  // three movements must appear although theirs is BOG.
  books.Execute("UPDATE MCH SET UBICACION = 'BOG'");
  EXPECT_THAT(Detailed("--set GLO:NVL=4 --classify Ubicacion=..Z"),
              testing::IsSupersetOf({kSale, kProjectSale, kPayment}));
}

TEST_F(TrialBalance, TheRowWithoutADimensionLeavesTheOtherRowsTheirMovements) {
  // The balances lose cost centre A but the movements keep it. The group without a cost centre
  // prints no heading, takes the two sales and must leave the payment to group B.
  books.Execute("DELETE FROM CUI; UPDATE SAC SET CCOSTO = '' WHERE CCOSTO = 'A'");
  EXPECT_THAT(Detailed("--set GLO:NVL=4 --classify Ccosto=..Z"),
              ElementsAre(StartsWith("130505|"), _, _, kSale, kProjectSale, ",B", _, StartsWith("130505|"),
                          kPayment, _));
}

TEST_F(TrialBalance, TextFileHoldsTheLastValuesInOneLine) {
  const std::string account =
      "Nacionales,-00000000020.00,000000000000.00,130505,000000000000.00,000000000020.00,";
  // Leaves the rows of cost centre B: accounts 1, 1305 and 130505 print in turn, and the file
  // keeps the values of the last.
  books.Execute("DELETE FROM SAC WHERE CCOSTO = 'A'");
  EXPECT_THAT(books.TextFile(kFebruary + std::string("--set GLO:NVL=4 --set GLO:TIP_INF=Detallado")),
              ElementsAre(account + account +
                          ",Nacionales,Movimientos :,Comprobante,Detalle,Débitos,Créditos,Fecha,Docto.,Ref.,"
                          "000000000000.00,000000000020.00,Abono,000001,R1,10.02.2024,RC,Tercero :,D'Luca,"
                          "TOTALES ...,000000000000.00,000000000020.00,"));
}

TEST_F(TrialBalance, StoredCodesAreNeverCutOrReadAsSql) {
  books.Execute(R"(
    INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA) VALUES ('01', '9'' OR ''1''=''1 -- ñ? 1234567890', 'Rara');
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, DEBITOS) SELECT '01', '2024', '02', MAX(CUENTA), 7 FROM CUE;
    UPDATE NVL SET LONGITUD = 40;)");
  // Finding the name Rara takes the whole code, though the column prints only eleven characters of
  // it. The code lies below the upper bound because a blank sorts before the semicolon.
  EXPECT_THAT(
      Body("--set GLO:NVL=1 --set GLO:TODAS_CUE=1 --set \"GLO:CUENTA=9'\" --set \"GLO:CUENTA1=9';DROP\""),
      ElementsAre("9' OR '1'='|Rara|0.00|7.00|0.00|7.00", "TOTALES ...|0.00|0.00"));
}

}  // namespace
}  // namespace talverin::test
