/*
 * Covers the report Vorb2:RptProSAC, which sums balances over a range of periods, by way of the
 * command Vorb2:WinSACPRO, by direct calls and through its window. Beyond the printed lines, it
 * compares closings in the sample books with SQL and with the ledger Vorb2:WinRptAux. It also
 * follows the result file, which is opened for the user if something was written to it and removed
 * otherwise. Tests that call procedures directly pass their input through the global glo, so it
 * must be filled before the call.
 */
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/data/globals.h"
#include "platform/data/result_file.h"
#include "platform/runtime/text.h"
#include "reports/third_party/procedures.h"
#include "tests/support/scripted_screen.h"
#include "tests/third_party/fixture.h"

namespace talverin::test::third_party {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const std::string kSummary = "--set GLO:TPINFORME=Sumario ";

class BalancesOverRange : public ReportTest {
 protected:
  BalancesOverRange() : ReportTest("Vorb2:WinSACPRO" + kRanges, "Saldo Final") {}
};

TEST_F(BalancesOverRange, SummaryCountsTheOpeningBalanceOnceAndOrdersByFirstPeriod) {
  // A row without an account: TX must not appear, and its 3.00 must stay out of the total.
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, IDTERCERO, DEBITOS) VALUES ('01', '2024', '01', 'TX', 3)");
  // Third parties are ordered by the first period in which they have a balance: T2 and T3 start in
  // 2023 12, T1 in 2024 01. T2's 33.25 is December's opening of 100.00 + 63.25 - 130.00; January's
  // opening is not added.
  EXPECT_THAT(books.Run(command + kSummary).pages.at(0),
              ElementsAre(HasSubstr("Andina S.A.S."), "Saldos por Tercero|Fecha : 15.01.2025",
                          "Períodos 2023 12 a 2024 01|Hora : 14.05.09", HasSubstr("Sistema - Talverin"),
                          "Ref - Vorb2:RptProSAC",
                          "Cbte|Fecha|Docto.|Ref1.|Detalle|Saldo Inicial|Débitos|Créditos|Saldo Final",
                          "T2 D'Luca|100.00|63.25|130.00|33.25", "T3 Quieto|7.00|0.00|0.00|7.00",
                          "T1 Niño|0.00|1,000.00|900.00|100.00",
                          "Total General ...|107.00|1,063.25|1,030.00|140.25", "Hoja 1 de 1"));
}

TEST_F(BalancesOverRange, DetailPrintsEachLineOnceWithTheFiguresOfTheWholeRange) {
  // Both the lower case and the trailing space must be ignored, so that Obra still prints as a
  // debit of 5.00.
  books.Execute("UPDATE MCH SET TIPO = 'db ' WHERE DETALLE = 'Obra'");
  // T3 has no movements, so the detailed form drops it, and its 7.00 is missing from the total as
  // well: the opening is 100.00 where the summary has 107.00. The figures cover the whole range,
  // while a movement is printed once even though its account has balances in two months.
  EXPECT_THAT(Body(),
              ElementsAre("T1 Niño|0.00|1,000.00|900.00|100.00", "1305 Clientes|0.00|1,000.00|0.00|1,000.00",
                          "FV|02.01.2024|2|F2|Venta|1,000.00|0.00", "4135 Ventas|0.00|0.00|900.00|(900.00)",
                          "FV|02.01.2024|2|F2|Ingreso|0.00|900.00", "T2 D'Luca|100.00|63.25|130.00|33.25",
                          "1305 Clientes|100.00|63.25|30.00|133.25", "FV|31.12.2023|9|F9|Venta|50.25|0.00",
                          "FV|08.01.2024|3|F3|Flete|8.00|0.00", "FV|07.01.2024|4|F4|Obra|5.00|0.00",
                          "NC|06.01.2024|1|R1|Rebaja|0.00|20.00", "RC|05.01.2024|1|R9|Abono|0.00|10.00",
                          "4135 Ventas|0.00|0.00|100.00|(100.00)", "FV|08.01.2024|3|F3|Ingreso|0.00|100.00",
                          "Total General ...|100.00|1,063.25|1,030.00|133.25"));
}

TEST_F(BalancesOverRange, RangesRestrictTheRows) {
  // The account range applies to the third party's heading too: T1 shows no credits, because its
  // 900.00 belong to 4135.
  EXPECT_THAT(
      Body(kOnlyCustomers + "--set GLO:HASTA=T1"),
      ElementsAre("T1 Niño|0.00|1,000.00|0.00|1,000.00", "1305 Clientes|0.00|1,000.00|0.00|1,000.00",
                  "FV|02.01.2024|2|F2|Venta|1,000.00|0.00", "Total General ...|0.00|1,000.00|0.00|1,000.00"));
  // With no rows selected, not even the line of the grand total is printed, in either form.
  EXPECT_THAT(Body("--set GLO:DESDE=T4"), IsEmpty());
  EXPECT_THAT(Body(kSummary + "--set GLO:DESDE=T4"), IsEmpty());
}

TEST_F(BalancesOverRange, CalledDirectlyItIsClassifiedButNotByThirdParty) {
  // The report's own name is run here instead of the fixture's command, so the ranges have to be
  // added again and Body is called on the run itself.
  const ReportRun run = books.Run(
      "Vorb2:RptProSAC --set GLO:TPINFORME=detallado --classify Tercero=T1..T1 "
      "--classify Ccosto=B..B" +
      kRanges);
  // The range for cost centre B takes effect but T1..T1 does not, or T3 and T2 would be gone. Just
  // their rows in B are summed, which is why T2 has 8.00 and not 63.25 in debits.
  EXPECT_THAT(run.Body(end_of_header),
              ElementsAre("T3 Quieto|7.00|0.00|0.00|7.00", "T2 D'Luca|0.00|8.00|0.00|8.00",
                          "Total General ...|7.00|8.00|0.00|15.00"));
}

TEST_F(BalancesOverRange, TextFileHoldsTheLastLinesAndNoTotals) {
  // T2 is the last third party and 1305 its only selected account, so both carry the same figures:
  // 100 + 63.25 - 30 = 133.25. The label of the total ends the file with no amounts after it.
  EXPECT_THAT(books.TextFile(command + kOnlyCustomers),
              ElementsAre(Filed({63.25, 30, 133.25, 100}) + "T2 D'Luca,1305 Clientes," +
                          Filed({133.25, 100, 63.25, 30}) + "RC,05.01.2024,1,R9,Abono," +
                          Filed({0, 10, 0, 0, 0, 0}) + "Total General ...,"));
}

TEST_F(BalancesOverRange, FailuresAreTold) {
  // SAC is reported ahead of the missing MCH, and an empty VSV ahead of both, so the steps must
  // stay in this order.
  books.Execute("DROP TABLE MCH");
  ExpectFailure("no such table: MCH");
  books.Execute("DROP TABLE SAC");
  ExpectFailure("no such table: SAC", kSummary);
  books.Execute("DELETE FROM VSV");
  ExpectFailure("No hay nada que imprimir");
}

// "code|cents" for each third party: the closing balances of its lines, which start with its code.
Lines ClosingsByThirdParty(const Lines& lines) {
  // The map adds up several lines of one code and sorts the codes by bytes, as SQLite does by
  // default. The result can therefore be compared directly with a query ordered by code.
  std::map<std::string, Amount> sums;
  for (const std::string& line : lines) {
    // Ledger lines carry "* " before the code, which has to go first or the mark itself would be
    // taken as the code. "T1 Niño|0.00|1,000.00|900.00|100.00" gives T1 and, from its last field,
    // "T1|10000".
    const std::string code = Split(Replace(line, "* ", ""), ' ').front();
    sums[code] += PrintedAmount(Split(line, '|').back());
  }
  Lines closings;
  for (const auto& [code, sum] : sums) closings.push_back(code + "|" + std::to_string(sum.cents()));
  return closings;
}

// Checks an identity: the first month's opening plus all debits less all credits up to the last
// month must equal the last month's own closing. Counting an opening twice, above all at the
// change of year, would break it.
TEST(SampleBalancesOverRange, ClosingAcrossAYearEndIsTheBalanceOfTheLastMonth) {
  const Books books = Books::Sample();
  const std::string everyone = "--set GLO:DESDE=0 --set GLO:HASTA=ZZ --set GLO:MES_FINAL=02";
  Lines lines = books.Run("Vorb2:WinSACPRO" + kRanges + kSummary + everyone).Body("Saldo Final");
  // Guards both the pop_back below and the comparison, which two empty lists would pass.
  ASSERT_GT(lines.size(), 10u);
  lines.pop_back();  // The grand total.
  const Lines closings = ClosingsByThirdParty(lines);

  // The query rounds each row to whole cents before adding, so that the sums are integers and
  // match the text from std::to_string without floating-point remainders.
  EXPECT_EQ(
      closings,
      books.Query(
          "SELECT IDTERCERO, SUM(CAST(ROUND((SALDOINICIAL + DEBITOS - CREDITOS) * 100) AS INTEGER)) FROM SAC "
          "WHERE COMPANIA = '01' AND ANO = '2024' AND MES = '02' AND IDTERCERO <> '' GROUP BY 1 ORDER BY 1"));
  // A second report must agree for the same month. The query also yields third parties whose
  // closing is zero, and the ledger has to list those too for the two lists to match.
  const ReportRun ledger =
      books.Run("Vorb2:WinRptAux --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:IMPRIMECEROS=1");
  EXPECT_EQ(closings, ClosingsByThirdParty(ledger.Starting("* "))) << ledger.errors;
}

// The refused statement's message is the one moment of a run at which a test can write to the file.
class ScreenThatLeavesAResult : public ScriptedScreen {
 public:
  using ScriptedScreen::ScriptedScreen;

  int Answer(const MessageBox&) override {
    // The stream is a temporary, closed at the end of this statement, so the text is in the file
    // before the report goes on.
    std::ofstream(rru.name()) << "resultado";
    return 0;
  }
};

TEST_F(BalancesOverRange, ResultFileIsPrivateEmptiedAtEachRunAndOpenedWhenItHoldsSomething) {
  namespace fs = std::filesystem;
  // Makes the detailed run fail on its movements, which brings up the message box and with it the
  // write in Answer.
  books.Execute("DROP TABLE MCH");
  ScreenThatLeavesAResult screen(books);
  screen.device = DeviceChoice{.destination = "Impresora"};
  glo.TPINFORME = "Detallado";
  Vorb2_RptProSAC();
  // Kept as a copy because glo.NOMBRERRU may change in the next run, after which this path is
  // still checked.
  const fs::path shown = glo.NOMBRERRU;
  EXPECT_THAT(screen.documents, ElementsAre(shown));
  EXPECT_EQ(FileContents(shown), "resultado");
  EXPECT_EQ(fs::status(shown.parent_path()).permissions(), fs::perms::owner_all);

  // This run puts up no message, so nothing is written. Had the first run's text survived, the
  // file would be opened again and documents would hold a second entry; instead the folder itself
  // must be gone.
  glo.TPINFORME = "Sumario";
  Vorb2_RptProSAC();
  EXPECT_THAT(screen.documents, ElementsAre(shown));
  EXPECT_FALSE(fs::exists(shown.parent_path()));
}

TEST_F(BalancesOverRange, EmptyResultFileIsNotLeftBehind) {
  // The program runs as its own process with TMPDIR pointing to this empty folder, so whatever it
  // leaves behind shows up here. The status is checked first, since a run that failed early would
  // leave nothing either.
  const Folder temporary;
  const std::string run = "talverin run " + command + "--company 01 --output x.txt --db " + books.file();
  EXPECT_EQ(Shell("TMPDIR=" + temporary.path() + " " + run, books.output()).status, 0);
  EXPECT_THAT(temporary.Files(), IsEmpty());
}

TEST_F(BalancesOverRange, WindowFillsTheUpperBoundsAndChecksItsFields) {
  const Step refused = ExpectMessage("Revise: Diligencie los Campos en Pantalla");
  ScriptedScreen screen(books);
  // Values left from an earlier use. The first steps check that opening the window clears them,
  // hides the account field and empties the classification list.
  glo.DESDE = glo.MES_FINAL = "09";
  glo.TODAS_CUE = glo.CLASIFICADO = true;
  glo.QCL.Add({.CNS = 1});
  // An upper bound is filled from the lower one only while it is empty: T2 is copied, but choosing
  // T1 later leaves T2 in place. T0 is no third party and so calls for a choice. ?Button7 is
  // refused until the periods are filled, and again once ?GLO:TODAS_CUE asks for an account. After
  // the unknown account the script closes a window instead of choosing, and the focus must be on
  // ?glo:cuenta so that entry can continue.
  screen.Play(Vorb2_WinSACPRO, {ExpectShown("?GLO:TPINFORME", "Detallado"),
                                ExpectShown("?glo:desde", ""),
                                ExpectVisible("?glo:cuenta", false),
                                Do([] { EXPECT_TRUE(!glo.CLASIFICADO && glo.QCL.empty()); }),
                                Type("?glo:desde", "T2"),
                                ExpectShown("?glo:hasta", "T2"),
                                Type("?glo:desde", "T0"),
                                Choose("T1"),
                                ExpectShown("?glo:desde", "T1"),
                                ExpectShown("?glo:hasta", "T2"),
                                Press("?Button7"),
                                refused,
                                Press("?CallLookup:3"),
                                Choose("2023|12"),
                                ExpectShown("?glo:mes_final", "12"),
                                Type("?glo:ano_final", "2024"),
                                Choose("2024|01"),
                                ExpectShown("?glo:mes_final", "01"),
                                Type("?glo:ano_incial", "2023"),
                                ExpectShown("?glo:ano_final", "2024"),
                                Press("?Button7"),
                                ExpectReport("Vorb2:RptProSAC"),
                                Type("?GLO:TODAS_CUE", "1"),
                                Press("?Button7"),
                                refused,
                                Type("?glo:cuenta", "12345678901234567"),
                                CloseWindow(),
                                ExpectFocus("?glo:cuenta"),
                                Press("?CallLookup:5"),
                                Choose("1305"),
                                ExpectShown("?glo:cuenta1", "1305"),
                                Press("?Button7"),
                                ExpectReport("Vorb2:RptProSAC")});
}

}  // namespace
}  // namespace talverin::test::third_party
