/*
 * Tests the report Vorb2:RptSACPRO in two ways: through the command Vorb2:winclaSACPRO, whose
 * printed output is compared line by line, and through its window, played by a ScriptedScreen. The
 * printed tests cover the short and detailed forms, classification, the text file and failures.
 * The window test reads the global glo afterwards, since that is where the window leaves its SQL
 * statement, period and classification list. Many tests first cut SAC down to a few rows, so that
 * the expected lines stay short and show one rule at a time.
 */
#include "platform/data/globals.h"
#include "reports/third_party/procedures.h"
#include "tests/support/scripted_screen.h"
#include "tests/third_party/fixture.h"

namespace talverin::test::third_party {
namespace {

using testing::ElementsAre;

// The trailing space keeps this option apart from whatever a test appends to it.
const std::string kDetailed = "--set GLO:TIP_INF=Detallado ";
constexpr const char* kHeadings = "TOTALES :|Año|Mes|Saldo Inicial|Débitos|Créditos|Saldo";
constexpr const char* kMovementHeadings = "Comprobante|Fecha|Docto.|Ref.|Detalle|Débitos|Créditos";
constexpr const char* kCustomers = "Cuenta :|1305|Clientes";

class BalanceCatalogue : public ReportTest {
 protected:
  BalanceCatalogue() : ReportTest("Vorb2:winclaSACPRO ", "Ref - Vorb2:RptSACPRO") {}
};

TEST_F(BalanceCatalogue, ShortFormHasItsHeadingsOnceAndSkipsRowsOfZeros) {
  // T1 and T3 remain. T3's rows of 7.00 are printed although they have no debits or credits,
  // because their opening balance is not zero; its row of zeros under 4135 is left out. The
  // account heading comes back for each row, even when the account is the same, but the column
  // headings do not.
  books.Execute("DELETE FROM SAC WHERE IDTERCERO = 'T2'");
  EXPECT_THAT(Body(), ElementsAre("Tercero :|T1|Niño", kHeadings, kCustomers,
                                  "2024|01|0.00|1,000.00|0.00|1,000.00", "Cuenta :|4135|Ventas",
                                  "2024|01|0.00|0.00|900.00|(900.00)", "TOTALES DE|T1|...|1,000.00|900.00",
                                  "Tercero :|T3|Quieto", kCustomers, "2023|12|7.00|0.00|0.00|7.00", kCustomers,
                                  "2024|01|7.00|0.00|0.00|7.00", "TOTALES DE|T3|...|0.00|0.00"));

  // One page for each of the two third parties left. The message about the missing classification
  // does not stop the run.
  const ReportRun paged = books.Run(command + "--set GLO:SALTO=1");
  EXPECT_EQ(paged.errors, "No Indico Clasificacion\n");
  EXPECT_EQ(paged.pages.size(), 2u);
}

TEST_F(BalanceCatalogue, DetailedFormListsEachRowsOwnMovementsAsPosted) {
  // Joining the columns selects on four of them at once: third party T2, account 1305, month 01,
  // cost centre A. Two rows pass, which differ in another dimension.
  books.Execute("DELETE FROM SAC WHERE IDTERCERO || CUENTA || MES || CCOSTO <> 'T2130501A'");
  // Each row must find its own movements: 10.00 + 20.00 make up the 30.00 of the first, and Obra's
  // 5.00 belongs to the second. Matching on account and cost centre alone would list all three
  // under both.
  EXPECT_THAT(Body(kDetailed),
              ElementsAre("Tercero :|T2|D'Luca", kCustomers, kHeadings, "2024|01|150.25|0.00|30.00|120.25",
                          "MOVIMIENTOS :", kMovementHeadings, "RC|05.01.2024|1|R9|Abono|0.00|10.00",
                          "NC|06.01.2024|1|R1|Rebaja|0.00|20.00", kCustomers, kHeadings,
                          "2024|01|0.00|5.00|0.00|5.00", "MOVIMIENTOS :", kMovementHeadings,
                          "FV|07.01.2024|4|F4|Obra|5.00|0.00", "TOTALES DE|T2|...|5.00|30.00"));
}

TEST_F(BalanceCatalogue, TwoRowsThatAgreeInEveryDimensionListTheirMovementsOnce) {
  // Adding the project leaves a single row, the one with Obra's 5.00. The row inserted next has
  // the same dimensions, so the same movement would match both.
  books.Execute("DELETE FROM SAC WHERE IDTERCERO || CUENTA || MES || CCOSTO || PROYECTO <> 'T2130501AP'");
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, DEBITOS) VALUES ('01', "
      "'2024', "
      "'01', '1305', 'T2', 'A', 'P', 1)");
  // Obra goes under the first row, and the second prints its movement headings with nothing below
  // them. Both rows still count in the total: 5.00 + 1.00 = 6.00.
  EXPECT_THAT(Body(kDetailed),
              ElementsAre("Tercero :|T2|D'Luca", kCustomers, kHeadings, "2024|01|0.00|5.00|0.00|5.00",
                          "MOVIMIENTOS :", kMovementHeadings, "FV|07.01.2024|4|F4|Obra|5.00|0.00", kCustomers,
                          kHeadings, "2024|01|0.00|1.00|0.00|1.00", "MOVIMIENTOS :", kMovementHeadings,
                          "TOTALES DE|T2|...|6.00|0.00"));
}

TEST_F(BalanceCatalogue, EachRangeWidensItAndEachValueHeadsAGroup) {
  // Ranges are joined by "or": all of T1's rows, plus account 4135 of anyone. T2 therefore appears
  // under 4135 but not under 1305. T1's 4135 row meets both ranges and is still counted once, with
  // 900.00. The lower-case t1 must find T1.
  const ReportRun run = books.Run(command + "--classify Tercero=t1..t1 --classify Cuenta=4135..4135");
  EXPECT_THAT(run.Starting("SAC:"), ElementsAre("SAC:idtercero,SAC:Cuenta|T11305|,Niño,Clientes",
                                                "SAC:idtercero,SAC:Cuenta|T14135|,Niño,Ventas",
                                                "SAC:idtercero,SAC:Cuenta|T24135|,D'Luca,Ventas"));
  EXPECT_THAT(run.Starting("TOTALES DE"),
              ElementsAre("TOTALES DE|T1|...|1,000.00|0.00", "TOTALES DE|T1|...|0.00|900.00",
                          "TOTALES DE|T2|...|0.00|100.00"));
  // Classified by cost centre alone, all of B's rows fall into one group, whichever third party
  // they belong to.
  EXPECT_THAT(books.Run(command + "--classify Ccosto=B..B").Starting("SAC:"),
              ElementsAre("SAC:CentroCosto|B|,Sur"));
}

TEST_F(BalanceCatalogue, TextFileHoldsTheLastRowAndMovement) {
  // The range limits the run to T1, so the last row is account 4135 with a closing balance of -900
  // and the last movement is its income of 900. The whole file is one line.
  EXPECT_THAT(
      books.TextFile(command + kDetailed + "--classify Tercero=T1..T1"),
      ElementsAre(
          "Cuenta :,4135,Ventas,Año,Mes,Saldo Inicial,Débitos,Créditos,Saldo,TOTALES :,01," +
          Filed({0, 0, -900}) + "2024," + Filed({900}) +
          "MOVIMIENTOS :,Comprobante,Fecha,Docto.,Ref.,Detalle,Débitos,Créditos,02.01.2024,Ingreso,FV,2,F2," +
          Filed({0, 900})));
}

TEST_F(BalanceCatalogue, FailuresAreTold) {
  // The detailed form is needed here because it lists movements from MCH. Later steps break
  // something that is read sooner: SAC, then the company's periods in CPC, whose absence ends the
  // run before the missing SAC matters.
  books.Execute("DROP TABLE MCH");
  ExpectFailure("no such table: MCH", kDetailed);
  books.Execute("DROP TABLE SAC");
  ExpectFailure("no such table: SAC");
  books.Execute("DELETE FROM CPC WHERE COMPANIA = '01'");
  ExpectFailure("No hay nada que imprimir");
}

TEST_F(BalanceCatalogue, WindowLeavesItsStatementItsRowsAndTheCompanysLatestPeriod) {
  // Two decoys for the period: a later one that belongs to another company, and an earlier one of
  // company 01 that is inserted last. Neither may win over 2024 03.
  books.Execute("INSERT INTO CPC (COMPANIA, ANO, MES) VALUES ('02', '2025', '01'), ('01', '2022', '12')");
  const Step report = ExpectReport("Vorb2:RptSACPRO");
  ScriptedScreen screen(books);
  // An entry left from before; the window must replace it with its own five unchosen rows, as the
  // first steps check.
  glo.QCL.Add({.CNS = 1, .CLASIFICA = "Vieja"});
  // The steps run strictly in this order. A lower bound fills the upper one, as 13 does, and the
  // 4, which is no account, calls for a choice. ?Button3 has two uses: in the entry for Ccosto it
  // opens the choice of a cost centre, and back in the list it starts the report. The report is
  // run twice to show that a second run leaves the same statement and does not add to it.
  screen.Play(Vorb2_winclaSACPRO,
              {ExpectShown("?GLO:TIP_INF", "Resumido"),
               ExpectRows("?GLO:QCL",
                          {"0|Tercero|||SAC:idtercero", "0|Cuenta|||SAC:Cuenta", "0|Ubicacion|||SAC:Ubicacion",
                           "0|Ccosto|||SAC:CentroCosto", "0|Depto|||SAC:depto"}),
               Highlight("?GLO:QCL", "Cuenta", 1),
               Press("?Button2"),
               Type("?QCL:CNS", "2"),
               Type("?QCL:DESDE", "13"),
               ExpectShown("?QCL:HASTA", "13"),
               Type("?QCL:HASTA", "4"),
               Choose("4135"),
               Press("?Button2"),
               Highlight("?GLO:QCL", "Ccosto", 1),
               Press("?Button2"),
               Type("?QCL:CNS", "1"),
               Press("?Button3"),
               Choose("B"),
               Press("?Button2"),
               Press("?Button3"),
               report,
               Press("?Button3"),
               report});

  // The order of the parts follows the numbers given, not the order of entry: Ccosto was entered
  // last but numbered 1, so it precedes Cuenta, numbered 2. UNION drops a row that meets both
  // ranges the second time.
  const std::string rows = "SELECT * FROM SAC WHERE SAC.COMPANIA = '01' AND SAC.IDTERCERO <> '' AND ";
  EXPECT_EQ(glo.SQL.text(), rows + "SAC.CENTROCOSTO >= 'B' AND SAC.CENTROCOSTO <= 'B' UNION " + rows +
                                "SAC.CUENTA >= '13' AND SAC.CUENTA <= '4135' "
                                "ORDER BY SAC.COMPANIA,SAC.IDTERCERO,SAC.CUENTA,SAC.ANO,SAC.MES");
  EXPECT_EQ(glo.ANO + glo.MES, "202403");
  EXPECT_EQ(glo.QCL.Chosen().size(), 2u);
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
}

}  // namespace
}  // namespace talverin::test::third_party
