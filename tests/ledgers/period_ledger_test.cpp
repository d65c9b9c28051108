/*
 * Runs several ledgers, mostly by command words, and compares their printed lines and text files
 * with the small books. Tests that need other figures change the books with Execute before the run
 * that is to see them. The last test calls the ledger directly through a scripted screen, with its
 * parameters set in glo, to see the statements it shows.
 */
#include "platform/data/globals.h"
#include "reports/ledgers/procedures.h"
#include "tests/ledgers/small_books.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

using PeriodLedger = SmallBooks;
const std::string kPeriod = "Vorb2:WinRptAux" + kFebruary;

TEST_F(PeriodLedger, EachGroupStartsAPageThatNamesItsAccount) {
  const ReportRun run = books.Run(kPeriod + kCustomers + " --classify Ccosto=A..B --set GLO:SALTORPMTO=1");
  // The sums can be followed upwards: the movements 600.10 + 300.00 give the 900.10 of T1, and 150
  // + 900.10 - 20 gives the general 1,030.10.
  EXPECT_THAT(
      run.Body("Saldo Inicial"),
      ElementsAre("Ccosto : A|Norte", "150.00|900.10|0.00|1,050.10",
                  "1305|Clientes|13|150.00|900.10|0.00|1,050.10", kMovementsOfCustomers, kMovementCaptions,
                  "* T1 Niño|150.00|900.10|0.00|1,050.10", "FV|01.02.2024|02|F2|Venta|600.10|0.00",
                  "FV|29.02.2024|03|F3|Obra|300.00|0.00", "Ccosto : B|Sur", "0.00|0.00|20.00|(20.00)",
                  "1305|Clientes|13|0.00|0.00|20.00|(20.00)", "* 800|0.00|0.00|20.00|(20.00)",
                  "NC|10.02.2024|01|N1|77|Nota|0.00|20.00", "Total General :|150.00|900.10|20.00|1,030.10"));
  // An assertion, since the next check reads the second page and must not run without it.
  ASSERT_EQ(run.pages.size(), 2u);
  EXPECT_THAT(run.pages[1], IsSupersetOf({"Andina S.A.S.|900123456 - 7|Pagina 2", "Ccosto : B|Sur",
                                          "1305|Clientes|Saldo Inicial|Débitos|Créditos|Saldo Final"}));
}

TEST_F(PeriodLedger, AThirdPartyWithoutMovementsHasItsLineUnlessItIsZero) {
  // Customer 800 is left with a credit of 0.49, which counts as zero for its own line but not for
  // the totals: 150 + 900.10 - 0.49 = 1,049.61. GLO:IMPRIMECEROS brings the line back.
  books.Execute("DELETE FROM MCH; UPDATE SAC SET CREDITOS = 0.49 WHERE IDTERCERO = '800'");
  EXPECT_THAT(Body(kPeriod + kCustomers), ElementsAre("1305|Clientes|13|150.00|900.10|0.49|1,049.61",
                                                      "* T1 Niño|150.00|900.10|0.00|1,050.10",
                                                      "Total General :|150.00|900.10|0.49|1,049.61"));
  EXPECT_THAT(Body(kPeriod + kCustomers + " --set GLO:IMPRIMECEROS=1"),
              Contains("* 800|0.00|0.00|0.49|(0.49)"));
}

TEST_F(PeriodLedger, TextFileHoldsTheLastValuesAndTheTracedOneAlsoTheDayNumber) {
  // The expected line is cut after FV because the traced ledger puts its day number there. Third
  // parties come in order of code, 800 before T1, so the last values are those of T1 and of its
  // last movement, F3.
  const std::string heading =
      "Movimientos de la Cuenta,1305  Clientes,Cbte,Fecha,Docto.,Ref1.,Detalle,Débitos,Créditos,Cheque,FV,";
  const std::string rest =
      "03,F3,Obra,,300.00,0.00,TOTAL,Clientes,Total Debitos,Total Creditos,900.10,20.00,900.10,20.00,150.00,"
      "Total General :,1030.10";
  const std::string sums = "0.00,0.00,0.00,0.00,900.10,0.00,1050.10,150.00,";
  EXPECT_THAT(ShortTextFile(books, kPeriod + kCustomers), ElementsAre(sums + "* T1 Niño," + heading + rest));
  // 738945 is 29 February 2024, the date of F3, counted with 1 January of the year 1 as day 1.
  EXPECT_THAT(ShortTextFile(books, "Vorb2:RptAux" + kFebruary + kCustomers + kDetailed),
              ElementsAre(sums + "T1  Niño," + heading + "738945," + rest));
}

using TracedLedger = SmallBooks;

TEST_F(TracedLedger, AThirdPartyHeadsAGroupWhoseTotalRunsToTheFinalPeriod) {
  const std::string january = "Vorb2:RptAux --set GLO:ANO=2024 --set GLO:MES=01 --classify Tercero=T1..T1";
  // The group adds January's debits of 50 to February's 900.10, so 100 + 950.10 = 1,050.10, while
  // the account and the general total stay within January: 100 + 50 = 150.
  EXPECT_THAT(Body(january + kToFebruary), ElementsAre("Tercero : T1", "100.00|950.10|0.00|1,050.10",
                                                       "1305|Clientes|13|100.00|50.00|0.00|150.00",
                                                       "Total General :|100.00|50.00|0.00|150.00"));
  EXPECT_THAT(Body(january), Contains("0.00|0.00|0.00|0.00"));
}

// Debits 920.10 and credits 920.75 over an opening of 1.50: of the ledgers that share the walk, the traced one
// alone evens such totals out, and then rounds the opening and the closing balance to pesos.
TEST_F(TracedLedger, AloneEvensOutTotalsThatDifferOnlyInCents) {
  // Only the February row of cost centre A has credits above 900. Its opening goes from -150 to
  // -148.50, which leaves 150 - 148.50 = 1.50 over both detail accounts.
  books.Execute(
      "UPDATE SAC SET CREDITOS = 900.75, SALDOINICIAL = -148.5 WHERE CUENTA = '4135' AND CREDITOS > 900");
  // The debits are raised to the credits' 920.75, yet the closing 1.00 is 1.50 + 920.10 - 920.75 =
  // 0.85 rounded; from the evened totals it would start at 1.50.
  EXPECT_EQ(Body("Vorb2:RptAux" + kFebruary).back(), "Total General :|2.00|920.75|920.75|1.00");
  EXPECT_EQ(Body("Vorb2:RptAux2" + kFebruary).back(), "Total General :|1.50|920.10|920.75|0.85");
  EXPECT_EQ(Body("Vorb2:RptAuxGen" + kFebruary + kToFebruary).back(),
            "Total General :|1.50|920.10|920.75|0.85");
}

// A third party of two cost centres: within the classification, its line sums its rows of the one.
TEST_F(TracedLedger, SumsAThirdPartyWithinTheClassification) {
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, CREDITOS) VALUES ('01', '2024', '02', "
      "'1305', 'T1', 'B', 7)");
  const std::string customers = "Vorb2:RptAux" + kFebruary + kCustomers + kDetailed;
  EXPECT_THAT(Body(customers + " --classify Ccosto=A..A"), Contains("T1|Niño|150.00|900.10|0.00|1,050.10"));
  // Without the classification the credit of 7 in B counts too: 1,050.10 - 7 = 1,043.10.
  EXPECT_THAT(Body(customers), Contains("T1|Niño|150.00|900.10|7.00|1,043.10"));
}

// The ledger that the window runs leaves such a row's label as the row gave it.
TEST_F(TracedLedger, NamesARowWithoutAThirdPartyAfterItsAccount) {
  // With the row of cost centre B gone, February has one row of this account, and it names no
  // third party.
  books.Execute("DELETE FROM SAC WHERE CUENTA = '4135' AND CCOSTO = 'B'");
  const std::string sales = kFebruary + " --set GLO:TODAS_CUE=1 --set GLO:CUENTA=4135 --set GLO:CUENTA1=4135";
  EXPECT_THAT(books.TextFile("Vorb2:RptAux" + sales + kDetailed),
              ElementsAre(HasSubstr(",SALDO SIN TERCERO, CUENTA: 4135,")));
  EXPECT_THAT(books.TextFile("Vorb2:RptAux2" + sales), ElementsAre(Not(HasSubstr("SALDO SIN TERCERO"))));
}

TEST_F(TracedLedger, ShowsEachStatementBeforeItRunsAndMayBeEndedThere) {
  books.Execute(
      "DELETE FROM SAC WHERE IDTERCERO <> '800'; INSERT INTO SAC (COMPANIA, ANO, MES) VALUES ('01', '2024', "
      "'02')");
  ScriptedScreen screen(books);
  screen.device = DeviceChoice{.destination = "Impresora"};
  glo.ANO = "2024";
  glo.MES = "02";
  glo.TPINFORME = "D";
  Vorb2_RptAux();

  const std::string rows = "FROM SAC WHERE SAC.COMPANIA = '01' AND SAC.ANO = '2024' AND SAC.MES = '02'";
  const std::string sums =
      "SELECT SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) FROM SAC WHERE SAC.COMPANIA = '01' AND "
      "SAC.CUENTA = '1305' AND SAC.ANO = '2024' AND SAC.MES = '02'";
  const std::string stop = "Vorb2:RptAux: ";
  // ElementsAre fixes the number and order of the messages, so a statement added, dropped or moved
  // in the ledger fails here.
  EXPECT_THAT(
      screen.messages,
      ElementsAre(stop + "SELECT COUNT(*) " + rows, "SELECT * " + rows + " ORDER BY SAC.CUENTA,SAC.IDTERCERO",
                  stop + "SELECT COUNT(*) " + rows, stop + sums, stop + sums,
                  AllOf(StartsWith("SELECT * FROM MCH WHERE MCH.COMPANIA    = '01' AND "),
                        HasSubstr(" AND MCH.PROYECTO    = '' ORDER BY ")),
                  "LOC:IDTERCERO = " + std::string(100, 'Z') + " SAC:IDTERCERO = 800 SAC:CUENTA = 1305",
                  sums + " AND SAC.IDTERCERO = '800'"));
  EXPECT_EQ(screen.clipboard, screen.messages.back());

  // From here on a message is answered with 0, and the run ends by throwing ProgramEnd.
  screen.button = 0;
  EXPECT_THROW(Vorb2_RptAux(), ProgramEnd);
}

}  // namespace
}  // namespace talverin::test
