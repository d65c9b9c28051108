/*
 * Plays scripted steps against the windows that start the ledgers, and checks what they show,
 * refuse, run and leave behind. The windows and the tests share the fields of glo: a test may fill
 * them beforehand, and reads them after Play has returned to see what was cleared or kept. The
 * order of the steps matters, since many of them act on the window or message that an earlier step
 * has brought up.
 */
#include "platform/data/globals.h"
#include "reports/ledgers/procedures.h"
#include "tests/ledgers/small_books.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

const Step kReport = Press("?Button2");
const Step kContinue = Press("?Button3");

Steps operator+(Steps steps, const Steps& more) {
  steps.insert(steps.end(), more.begin(), more.end());
  return steps;
}

// Fills in one classification: the first press comes after the row is highlighted, the second
// after priority and code are typed. Both use the control name of kReport, so these steps have to
// follow a kReport that has brought the classification up.
Steps Classify(const char* label, const char* priority, const char* code) {
  return {Highlight("?GLO:QCL", label, 1), Press("?Button2"), Type("?QCL:CNS", priority),
          Type("?QCL:DESDE", code), Press("?Button2")};
}

class LedgerWindows : public SmallBooks {
 protected:
  // Declared in the derived class, so it is built after the books it is given and destroyed before
  // them.
  ScriptedScreen screen{books};
};

TEST_F(LedgerWindows, OfOnePeriodCheckTheirFieldsAndKeepTheClassificationBetweenRuns) {
  struct Case {
    void (*window)();
    const char* report;
    bool keeps_queue;
  };
  for (const Case& one :
       {Case{Vorb2_WinRptAuxAcum, "Vorb2:RptAuxAcum", false}, {Vorb2_WinRptAux, "Vorb2:RptAux2", true}}) {
    // Stale values that the window has to clear: the first step expects a blank year, and the
    // checks after Play expect the flag to be off.
    glo.ANO = "1999";
    glo.SALTORPMTO = true;
    const Step expect_report = ExpectReport(one.report);
    // Each refused press of the report button is followed by steps that supply what was lacking:
    // the period, then the accounts, then the classification. The last run goes from kReport to
    // kContinue without Classify, so it relies on the classification of the run before.
    screen.Play(one.window, Steps{ExpectShown("?GLO:ANO", ""),
                                  ExpectVisible("?glo:cuenta", false),
                                  Type("?GLO:TODAS_CUE", "1"),
                                  kReport,
                                  ExpectMessage("Error: Debe Indicar Periodo Contable "),
                                  ExpectFocus("?CallLookup:3"),
                                  Press("?CallLookup:3"),
                                  Choose("2024|02"),
                                  kReport,
                                  ExpectMessage("Error: Debe Indicar Campos de Pantalla "),
                                  ExpectFocus("?CallLookup"),
                                  Type("?glo:cuenta", "13"),
                                  Choose("1305"),
                                  ExpectShown("?glo:cuenta1", "1305"),
                                  Type("?GLO:CLASIFICADO", "1"),
                                  kReport,
                                  Press("?Cancel"),
                                  ExpectMessage("Cancelado en Clasificación: Proceso no Continuado "),
                                  ExpectFocus("?CallLookup:3"),
                                  kReport} +
                                Classify("Ccosto", "1", "A") +
                                Steps{kContinue, expect_report, kReport, kContinue, expect_report});
    // The joined text is empty only if all four fields are.
    EXPECT_EQ(glo.ANO + glo.MES + glo.CUENTA + glo.CUENTA1, "");
    EXPECT_FALSE(glo.CLASIFICADO || glo.TODAS_CUE || glo.SALTORPMTO);
    EXPECT_EQ(!glo.QCL.empty(), one.keeps_queue);
  }
}

// A line's prompt, or else its first control's text: what a user reads down the window.
Step ExpectLines(Lines expected) {
  // The list is captured by value because the step runs after this function has returned.
  return [expected](WindowManager& window) {
    Lines shown;
    for (const Section& section : window.sections())
      for (const Line& line : section.lines)
        shown.push_back(line.prompt.empty() ? line.cells.front().front().get().text : line.prompt);
    EXPECT_EQ(shown, expected);
  };
}

TEST_F(LedgerWindows, OfOnePeriodPutTheirBoxesBetweenTheAccountBoxAndTheRange) {
  screen.Play(Vorb2_WinRptAux, {ExpectLines({"Clasificado ?", "Período :", "Seleccionar Cuentas",
                                             "Salto de Pagina por Rompimiento ?", "Imprimir Saldos en Cero ?",
                                             "Desde :", "Hasta :"}),
                                CloseWindow()});
  screen.Play(Vorb2_WinRptAuxAcum,
              {ExpectLines({"Tipo de Informe :", "Imprimir Saldos en Cero ?", "Clasificado ?",
                            "Período :", "Seleccionar Cuentas", "Desde :", "Hasta :"}),
               CloseWindow()});
}

TEST_F(LedgerWindows, TheGeneralOneNeedsBothPeriodsAndStoresItsKindAsALetter) {
  // The typed 2023 and 12 give only the first period, so the report is refused. Choosing 2024|01
  // there also fills the empty final month; later, choosing 2023|11 leaves the final month at the
  // 03 already chosen.
  screen.Play(Vorb2_WinRptAuxGen, {ExpectShown("?GLO:TPINFORME", ""),
                                   Type("?GLO:TPINFORME", "Resumido"),
                                   ExpectShown("?GLO:TPINFORME", "Resumido"),
                                   Type("?GLO:ANO", "2023"),
                                   Type("?GLO:MES", "12"),
                                   kReport,
                                   ExpectMessage("Error: Debe Indicar los Periodos Contables "),
                                   ExpectFocus("?CallLookup:3"),
                                   Press("?CallLookup:3"),
                                   Choose("2024|01"),
                                   ExpectShown("?glo:mes_final", "01"),
                                   Type("?glo:ano_final", "2030"),
                                   Choose("2024|03"),
                                   ExpectShown("?glo:ano_final", "2024"),
                                   Press("?CallLookup:4"),
                                   Choose("2024|03"),
                                   Press("?CallLookup:3"),
                                   Choose("2023|11"),
                                   ExpectShown("?glo:mes_final", "03"),
                                   kReport,
                                   ExpectReport("Vorb2:RptAuxGen")});
  EXPECT_EQ(glo.TPINFORME, "R");
  EXPECT_EQ(glo.ANO_FINAL + glo.MES_FINAL, "");
}

TEST_F(LedgerWindows, TheGeneralOneLeavesABranchForEachDimensionThatThePreparedLedgerRuns) {
  screen.Play(Vorb2_WinRptAuxGen, Steps{Press("?CallLookup:3"), Choose("2024|02"), Type("?GLO:TODAS_CUE", "1"),
                                        Type("?glo:cuenta", "1305"), Type("?GLO:CLASIFICADO", "1"), kReport} +
                                      Classify("Ccosto", "1", "B") + Classify("Tercero", "2", "T1") +
                                      Steps{kContinue, ExpectReport("Vorb2:RptAuxGen")});
  // Choosing the first period also set the final one, hence 202402 at both ends. Each UNION branch
  // repeats this whole condition and adds the range of one dimension.
  const std::string rows =
      "SELECT * FROM SAC WHERE SAC.COMPANIA = '01' AND SAC.ANO || SAC.MES >= '202402' AND SAC.ANO || SAC.MES "
      "<= "
      "'202402' AND (SAC.CUENTA BETWEEN '1305' AND '1305') AND ";
  EXPECT_EQ(glo.SQL.text(), rows + "SAC.CENTROCOSTO >= 'B' AND SAC.CENTROCOSTO <= 'B' UNION " + rows +
                                "SAC.IDTERCERO >= 'T1' AND SAC.IDTERCERO <= 'T1' ORDER BY "
                                "SAC.COMPANIA,SAC.ANO,SAC.MES,SAC.CUENTA,SAC.CENTROCOSTO,SAC.IDTERCERO");

  glo.ANO = "2024";
  glo.MES = "02";
  screen.device = DeviceChoice{.destination = "Impresora"};
  Vorb2_RptAuxGenCOPY();
  // The expected rows come through different branches: 800's return through cost centre B, and T1,
  // whose rows are all in A, through the third party. Parentheses mark a negative balance: 0 + 0 -
  // 20 = (20.00).
  EXPECT_THAT(screen.pages.at(0),
              testing::IsSupersetOf({"T1|Niño|0.00|300.00|0.00|300.00", "0.00|0.00|20.00|(20.00)"}));
}

}  // namespace
}  // namespace talverin::test
