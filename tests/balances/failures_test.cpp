/*
 * Covers what the balance reports do when the books lack something they need. The first test runs
 * them from the command line, where each fault ends in a message and no output file. The others
 * play a user at the screen, who can dismiss the message and still get a page, so they check what
 * that page holds. They set shared records such as `glo` and `nvl` directly where a window would
 * not.
 */
#include <gmock/gmock.h>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "reports/balances/procedures.h"
#include "tests/balances/shop.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

constexpr const char* kNoLevel = "Error en Nivel de Cuenta: Nivel de Cuenta no Definido";

// Each case gives a command, the SQL that damages the books and the text expected in the error.
// Ccosto A..A turns the profit into a loss, which is why that case needs the debit account where
// the one before needs the credit account.
TEST(BalanceFailures, EachHasItsMessageAndLeavesNoFile) {
  const DamagedRun kCases[] = {
      {"Vorb2:WinRptSACP", "DELETE FROM NVL", kNoLevel},
      {"Vorb2:WinRptMAYOR", "DELETE FROM NVL", kNoLevel},
      {"Vorb2:RptSACM_COPIA", "DELETE FROM NVL", kNoLevel},
      {"Vorb2:WinRptBalance", "DELETE FROM NVL", kNoLevel},
      {"Vorb2:WinRptBalance", "DELETE FROM VCT", "Revise: Compañia no Encontrada"},
      {"Vorb2:WinRptBalance", "UPDATE VCT SET CUENTA_CR = '39'",
       "Revise parametros del sistema: Cuenta del resultado credito no encontrada"},
      {"Vorb2:WinRptBalance --classify Ccosto=A..A", "UPDATE VCT SET CUENTA_DB = '39'",
       "Revise parametros del sistema: Cuenta del resultado debito no encontrada"},
      {"Vorb2:WinRptBalance", "DROP TABLE SAC", "  no such table: SAC"},
      {"Vorb2:WinRptBalance", "DROP TABLE CUE", "no such table: CUE SELECT SAC.CUENTA,CUE.NOMCUENTA,"},
      {"Vorb2:WinRptBalance", "DROP TABLE CUZ",
       "no such table: CUZ SELECT * FROM CUZ WHERE CUZ.CUENTA = '3605'"},
      {"Vorb2:WinRptB", "DROP TABLE MCH", "no such table: MCH"},
      {"Vorb2:WinRptSACP --set GLO:TIP_INF=Detallado", "DROP TABLE MCH", "MCH no such table: MCH  "},
      {"Vorb2:WinRptSACP --set GLO:TIP_INF=Detallado", "DROP TABLE CUI", "no such table: CUI"},
      {"Vorb2:RptSACM_COPIA", "DELETE FROM SAC", "No hay nada que imprimir"},
  };
  ExpectEachToFail(kShop, kCases, " --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=2");
}

// What someone at the screen gets, who can read a message and go on.
class AtTheScreen : public testing::Test {
 protected:
  AtTheScreen() { user.device = DeviceChoice{.destination = "Impresora"}; }

  // Fills in the window, presses its button and waits for the report; `expected` holds the steps
  // that come after that, such as a message to dismiss. The page returned is the first of the
  // report just run, so the function can be called several times in one test.
  Lines PageOf(void (*window)(), const char* report, const Steps& expected = {}) {
    Steps steps{Type("?GLO:ANO", "2024"), Type("?GLO:MES", "02"), Do([] { glo.NVL = 2; }), Press("?Button2"),
                ExpectReport(report)};
    steps.insert(steps.end(), expected.begin(), expected.end());
    user.Play(window, steps);
    return user.pages.at(0);
  }

  // Calls the report without its window, so the period and level that the window would have set
  // are put in `glo` by hand.
  Lines PageOfCalled(void (*report)(), int level) {
    glo.ANO = "2024";
    glo.MES = "02";
    glo.NVL = level;
    report();
    return user.pages.at(0);
  }

  // `user` is built from `books`, so `books` must be declared first.
  Books books{kShop};
  ScriptedScreen user{books};
};

TEST_F(AtTheScreen, AnUndefinedLevelLeavesZeroTotalsAndTheSignatures) {
  books.Execute("DELETE FROM NVL");
  EXPECT_THAT(PageOf(Vorb2_WinRptSACP, "Vorb2:RptSACP", {ExpectMessage(kNoLevel)}),
              Contains("TOTALES ...|0.00|0.00"));
  EXPECT_THAT(PageOf(Vorb2_WinRptMAYOR, "Vorb2:RptSACM", {ExpectMessage(kNoLevel)}),
              IsSupersetOf({"TOTALES :|0.00|0.00|0.00|0.00", "Ana Rey"}));
  EXPECT_THAT(PageOf(Vorb2_WinRptBalance, "Vorb2:RptBalance", {ExpectMessage(kNoLevel)}),
              IsSupersetOf({"ACTIVOS :|0.00", "Ana Rey"}));
}

// The profit is not carried over: equity stays at 500.00, and with liabilities of 300.00 the total
// is 800.00 instead of 1,000.25.
TEST_F(AtTheScreen, WithoutItsResultAccountTheSheetPrintsUnposted) {
  books.Execute("UPDATE VCT SET CUENTA_CR = ''");
  EXPECT_THAT(
      PageOf(Vorb2_WinRptBalance, "Vorb2:RptBalance",
             {ExpectMessage("Revise parametros del sistema: Cuenta del resultado credito no encontrada")}),
      IsSupersetOf({"3 Patrimonio|-500.00", "PASIVO + PATRIMONIO :|(800.00)"}));
}

TEST_F(AtTheScreen, WithoutTheCompanysRowNobodySigns) {
  books.Execute("DELETE FROM EPR");
  // The last line is the foot of the page, so index 1 from the end is the last line of the report
  // itself. The ledger still ends in its totals, while the balance sheet ends in an account row,
  // without totals.
  EXPECT_THAT(PageOf(Vorb2_WinRptMAYOR, "Vorb2:RptSACM").rbegin()[1], StartsWith("TOTALES :"));
  EXPECT_EQ(PageOf(Vorb2_WinRptBalance, "Vorb2:RptBalance").rbegin()[1], "36 Resultados|-200.25");
  EXPECT_THAT(user.pages[0][0], HasSubstr("-|Pagina 1"));
}

// With level 0 the report goes by the record in `nvl`, here level 2, and account 11 prints. A
// level of 1 in `glo` overrides that record.
TEST_F(AtTheScreen, SixColumnsTakeTheLevelInTheRecordUnlessAnotherIsNamed) {
  nvl = {.NIVEL = 2, .INICIO = 1, .LONGITUD = 2};
  EXPECT_THAT(PageOfCalled(Vorb2_RptSACM_COPIA, 0), Contains(StartsWith("11|")));
  EXPECT_THAT(PageOfCalled(Vorb2_RptSACM_COPIA, 1), Not(Contains(StartsWith("11|"))));
  EXPECT_THAT(user.messages, testing::IsEmpty());
}

TEST_F(AtTheScreen, WithNoLevelInTheRecordTheRowsReportPrintsOnlyItsTotals) {
  const Lines page = PageOfCalled(Vorb2_RptB, 2);
  // The slice leaves out the foot and takes the two lines before it. Column captions directly
  // above the totals mean that no row was printed between them.
  EXPECT_THAT(Lines(page.end() - 3, page.end() - 1),
              ElementsAre(StartsWith("SALDO INICIAL"), "TOTALES >>>|300.25|300.25"));
}

TEST_F(AtTheScreen, OnlyTheTrialBalanceOffersAnExport) {
  std::vector<bool> offered;
  user.on_preview = [&](const PrintPreviewClass& preview) { offered.push_back(preview.on_export != nullptr); };
  PageOf(Vorb2_WinRptSACP, "Vorb2:RptSACP");
  PageOf(Vorb2_WinRptMAYOR, "Vorb2:RptSACM");
  EXPECT_THAT(offered, ElementsAre(true, false));
}

TEST_F(AtTheScreen, TheExportOffersItsFiveFormatsEachTimeItIsPressed) {
  // Pressed twice in one preview, so formats left over from the first press would show up in the
  // second list.
  user.on_preview = [](const PrintPreviewClass& preview) { preview.on_export(), preview.on_export(); };
  PageOf(Vorb2_WinRptSACP, "Vorb2:RptSACP");
  const Lines formats{"HTML", "EXCEL", "WORD", "ASCII", "XML"};
  EXPECT_THAT(user.offered_exports, ElementsAre(formats, formats));
}

}  // namespace
}  // namespace talverin::test
