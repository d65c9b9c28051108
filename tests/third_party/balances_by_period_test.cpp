/*
 * Runs Vorb2:RptSacProH_COPY and checks how it groups balances by period, cost centre, third party
 * and account, and how movements are listed below them. The fixture's command already holds the
 * default ranges, and tests append settings that narrow or replace them. Much of the checking lies
 * in the arithmetic: a heading, the lines under it and the grand total do not always cover the
 * same rows, and the expected figures show which ones each takes in.
 */
#include "tests/third_party/fixture.h"

namespace talverin::test::third_party {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Moves only the start of the default range, which runs from 2023 12 to 2024 01, and so leaves a
// single month.
const std::string kJanuary = "--set GLO:ANO_INCIAL=2024 --set GLO:MES_INICIAL=01 ";
const std::string kDetailed = "--set GLO:TPINFORME=DETALLADO ";

class BalancesByPeriod : public ReportTest {
 protected:
  BalancesByPeriod() : ReportTest("Vorb2:RptSacProH_COPY" + kRanges, "Saldo Final") {}
};

TEST_F(BalancesByPeriod, GroupsByPeriodAndThirdPartyAndTotalsThePostingAccountsOnce) {
  // Account 13 stands above 1305, and its balance must be printed but kept out of the grand total.
  // TX has no name on file, so its heading shows just the code.
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, SALDOINICIAL) VALUES ('01', '2023', '12', '13', "
      "'TX', 4)");
  // The total's opening is December's 100.00 + 7.00, without TX's 4.00 and without January's
  // openings: 107.00 + 63.25 - 130.00 = 40.25.
  EXPECT_THAT(Body("--set GLO:DESDE=T2"),
              ElementsAre("Periodo : 2023 12", "202312", "T2|D'Luca|T2|100.00|50.25|0.00|150.25",
                          "1305|Clientes|100.00|50.25|0.00|150.25", "T3|Quieto|T3|7.00|0.00|0.00|7.00",
                          "1305|Clientes|7.00|0.00|0.00|7.00", "TX|TX|4.00|0.00|0.00|4.00",
                          "13|Deudores|4.00|0.00|0.00|4.00", "Periodo : 2024 01", "202401",
                          "T2|D'Luca|T2|150.25|13.00|130.00|33.25", "1305|Clientes|150.25|13.00|30.00|133.25",
                          "4135|Ventas|0.00|0.00|100.00|(100.00)", "T3|Quieto|T3|7.00|0.00|0.00|7.00",
                          "1305|Clientes|7.00|0.00|0.00|7.00", "Total General :|107.00|63.25|130.00|40.25"));
}

TEST_F(BalancesByPeriod, EachRowListsItsOwnMovementsAndOnlyTheThirdPartyIgnoresTheAccountRange) {
  // T2's heading has credits of 130.00 although only account 1305 is selected: 30.00 from 1305 and
  // 100.00 from 4135. The account line keeps to the range.
  EXPECT_THAT(Body(kJanuary + kDetailed + kOnlyCustomers + "--set GLO:DESDE=T2 --set GLO:HASTA=T2"),
              ElementsAre("Periodo : 2024 01", "202401", "T2|D'Luca|T2|150.25|13.00|130.00|33.25",
                          "1305|Clientes|150.25|13.00|30.00|133.25", "NC|1|R1|Rebaja|0.00|20.00",
                          "RC|1|R9|77|Abono|0.00|10.00", "FV|4|F4|Obra|5.00|0.00", "FV|3|F3|Flete|8.00|0.00"));
}

TEST_F(BalancesByPeriod, TwoRowsThatAgreeInEveryDimensionListTheirMovementsOnce) {
  // The new row shares all its dimensions with the one behind Flete. Its 2.00 raises the debits
  // from 13.00 to 15.00, but Flete itself must not be printed a second time.
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, DEBITOS) VALUES ('01', '2024', '01', "
      "'1305', 'T2', 'B', 2)");
  EXPECT_THAT(Body(kJanuary + kDetailed + kOnlyCustomers + "--set GLO:DESDE=T2 --set GLO:HASTA=T2"),
              ElementsAre("Periodo : 2024 01", "202401", "T2|D'Luca|T2|150.25|15.00|130.00|35.25",
                          "1305|Clientes|150.25|15.00|30.00|135.25", "NC|1|R1|Rebaja|0.00|20.00",
                          "RC|1|R9|77|Abono|0.00|10.00", "FV|4|F4|Obra|5.00|0.00", "FV|3|F3|Flete|8.00|0.00"));
}

TEST_F(BalancesByPeriod, EachCostCentreShowsItsOwnSumsOverAllItsThirdParties) {
  const std::string classified =
      kJanuary + kOnlyCustomers + "--classify Ccosto=A..B --classify Tercero=T1..T1 ";
  // The cost centre's sums respect the account range, while the third parties' do not. Centre A
  // has credits of 30.00, yet T1 and T2 below it show 900.00 and 130.00. The range T1..T1 does not
  // remove T2 or T3 either. T2 appears under both centres with its own part of the debits, 5.00 in
  // A and 8.00 in B.
  EXPECT_THAT(Body(classified),
              ElementsAre("Periodo : 2024 01", ",A202401", "Ccosto : A|Norte", "150.25|1,005.00|30.00|1,125.25",
                          "T1|Niño|T1|0.00|1,000.00|900.00|100.00", "1305|Clientes|0.00|1,000.00|0.00|1,000.00",
                          "T2|D'Luca|T2|150.25|5.00|130.00|25.25", "1305|Clientes|150.25|5.00|30.00|125.25",
                          ",B202401", "Ccosto : B|Sur", "7.00|8.00|0.00|15.00",
                          "T2|D'Luca|T2|0.00|8.00|0.00|8.00", "1305|Clientes|0.00|8.00|0.00|8.00",
                          "T3|Quieto|T3|7.00|0.00|0.00|7.00", "1305|Clientes|7.00|0.00|0.00|7.00"));

  const ReportRun paged = books.Run(command + classified + "--set GLO:SALTORPMTO=1");
  // Stops the test here on a wrong count, because the next line reads the second page by index.
  ASSERT_EQ(paged.pages.size(), 2u);
  EXPECT_THAT(paged.pages[1], Contains("Ccosto : B|Sur"));
}

TEST_F(BalancesByPeriod, TextFileHoldsTheLastLinesAndTheTotals) {
  // The first eight values are T2's January figures and those of its last account, 4135. The
  // totals cover both months: 100 + 63.25 - 130 = 33.25.
  EXPECT_THAT(
      books.TextFile(command + kDetailed + "--set GLO:DESDE=T2 --set GLO:HASTA=T2"),
      ElementsAre(Filed({150.25, 13, 130, 33.25, 0, 0, 100, -100}) +
                  "4135  Ventas,Movimientos de la Cuenta,4135  Ventas,Débitos,Créditos,FV,3,F3,Ingreso,," +
                  Filed({0, 100}) + "TOTAL,Ventas,Total Debitos,Total Creditos," +
                  Filed({63.25, 130, 63.25, 130, 100}) + "Total General :," + Filed({33.25})));
}

TEST_F(BalancesByPeriod, FailuresAreTold) {
  ExpectFailure("No hay nada que imprimir", "--set GLO:ANO_INCIAL=2020");
  books.Execute("DROP TABLE MCH");
  // Only a detailed run lists movements, which is why the runs after this one get past the missing
  // table and reach their own failures.
  ExpectFailure("Error de la base de datos no such table: MCH", kDetailed);
  // The database adds up each period's rows.
  books.Execute("UPDATE SAC SET DEBITOS = 'x'");
  // SQLite lets text into a numeric column, and its own SUM would count 'x' as zero. The report
  // has to refuse the value instead.
  ExpectFailure("Valor no válido en una suma: x");
  books.Execute("DROP TABLE SAC");
  ExpectFailure("no such table: SAC");
}

}  // namespace
}  // namespace talverin::test::third_party
