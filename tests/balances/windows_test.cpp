/*
 * Plays scripted users against four windows that take a period, an account level and options and
 * then run a balance report. Steps run in order, so a lookup or picker opened by one step has to
 * be answered by the next. The choices are kept in glo, which outlasts a window, so what a window
 * clears on opening and closing is checked too. Tests on EveryBalanceWindow run once per entry of
 * kWindows; those on BalanceWindow name their windows themselves.
 */
#include <gmock/gmock.h>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "reports/balances/procedures.h"
#include "tests/balances/sales.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

constexpr const char* kReportButton = "?Button2";
constexpr const char* kPeriodButton = "?CallLookup";
constexpr const char* kLevelButton = "?CallLookup:2";
constexpr const char* kNotClassified = "Cancelado en Clasificación: Proceso no Continuado ";

// Runs its three entries as one step, so a script can repeat it to replace an incomplete or wrong
// period and level.
Step FillFebruary() {
  return [](WindowManager& window) {
    for (const Step& step : {Type("?GLO:ANO", "2024"), Type("?GLO:MES", "02"), Type("?glo:nvl", "2")})
      step(window);
  };
}

// Sets values that differ from the cleared state, so that a field cleared by a window shows up in
// Parameters.
void LeaveValuesOfAnEarlierWindow() {
  glo.ANO = "2023";
  glo.MES = "12";
  glo.NVL = 3;
  glo.TIP_INF = "Detallado";
  glo.CUENTA = "1";
  glo.CUENTA1 = "4";
  glo.CLASIFICADO = glo.TODAS_CUE = glo.IMPRIMECEROS = true;
  glo.QCL.Add({.CNS = 1, .CLASIFICA = "Tercero"});
}

// Joins nine fields with bars and ends in "queue" when QCL has entries: the values set above give
// 2023|12|3|Detallado|1|4|1|1|1|queue. The last three numbers are CLASIFICADO, TODAS_CUE and
// IMPRIMECEROS.
std::string Parameters() {
  std::string texts;
  for (const Field& field : Fields{glo.ANO, glo.MES, glo.NVL, glo.TIP_INF, glo.CUENTA, glo.CUENTA1,
                                   glo.CLASIFICADO, glo.TODAS_CUE, glo.IMPRIMECEROS}) {
    texts += field.Text() + "|";
  }
  return texts + (glo.QCL.empty() ? "" : "queue");
}

struct Window {
  std::string name;
  void (*open)();
  const char* title;
  const char* report;
  const char* on_opening;  ///< What it makes of the values of an earlier window.
};

// Vorb2_WinRptSACP resets all nine fields and the queue, Vorb2_WinRptB keeps them. The two between
// empty year and month and return to Resumido; Vorb2_WinRptMAYOR also unticks TODAS_CUE.
const Window kWindows[] = {
    {"Vorb2:WinRptSACP", Vorb2_WinRptSACP, "Balance de Comprobacion", "Vorb2:RptSACP", "||0|Resumido|||0|0|0|"},
    {"Vorb2:WinRptMAYOR", Vorb2_WinRptMAYOR, "Mayor y Balances", "Vorb2:RptSACM",
     "||3|Resumido|1|4|1|0|1|queue"},
    {"Vorb2:WinRptBalance", Vorb2_WinRptBalance, "Balance General", "Vorb2:RptBalance",
     "||3|Resumido|1|4|1|1|1|queue"},
    {"Vorb2:WinRptB", Vorb2_WinRptB, "Balance General", "Vorb2:RptB", "2023|12|3|Detallado|1|4|1|1|1|queue"},
};

class BalanceWindow : public testing::Test {
 protected:
  // Declared before user, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  Books books{kSales};
  ScriptedScreen user{books};
};

class EveryBalanceWindow : public BalanceWindow, public testing::WithParamInterface<int> {
 protected:
  // GetParam can be read here because GoogleTest sets the parameter before it constructs the
  // fixture.
  const Window& window = kWindows[GetParam()];
};

INSTANTIATE_TEST_SUITE_P(, EveryBalanceWindow, testing::Range<int>(0, std::size(kWindows)));

TEST_P(EveryBalanceWindow, ClearsItsOwnFieldsAndOnlyTheTrialBalanceClearsThemOnClosing) {
  LeaveValuesOfAnEarlierWindow();
  std::string left;
  user.Play(window.open, {ExpectTitle(window.title), Do([&] { EXPECT_EQ(Parameters(), window.on_opening); }),
                          FillFebruary(), Do([&] { left = Parameters(); }), Press("?Close")});
  // On closing, the trial balance also empties TIP_INF, which opening sets to Resumido; the other
  // windows keep what stood there after FillFebruary.
  EXPECT_EQ(Parameters(), window.open == Vorb2_WinRptSACP ? "||0||||0|0|0|" : left);
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
}

TEST_P(EveryBalanceWindow, ChecksItsFieldsThenRunsItsReportAndStaysOpen) {
  // With this row gone, 2023-11 is well formed but does not exist: typing it opens the lookup, and
  // once that is closed the report button answers "Periodo no encontrado" instead of the message
  // for empty fields.
  books.Execute("DELETE FROM CPC WHERE COMPANIA = '01' AND ANO = '2023' AND MES = '11'");
  user.Play(window.open, {Type("?glo:nvl", "2"),
                          Press(kReportButton),
                          ExpectMessage("Diligencie Campos de pantalla"),
                          ExpectFocus(kPeriodButton),
                          FillFebruary(),
                          Type("?glo:nvl", "0"),
                          Press(kReportButton),
                          ExpectMessage("Diligencie Campos de pantalla"),
                          FillFebruary(),
                          Type("?GLO:ANO", "2023"),
                          Type("?GLO:MES", "11"),
                          CloseWindow(),
                          ExpectFocus("?GLO:MES"),
                          Press(kReportButton),
                          ExpectMessage("Periodo no encontrado"),
                          ExpectFocus(kPeriodButton),
                          FillFebruary(),
                          Press(kReportButton),
                          ExpectReport(window.report),
                          Press(kReportButton),
                          ExpectReport(window.report)});
  // The second pair of parentheses keeps the commas inside the braces from splitting the macro's
  // arguments. The 2 is the level that FillFebruary typed.
  EXPECT_THAT((std::array{glo.NVLMAXIMO, glo.NVLMAXINICIO, glo.NVLMAXLONGITUD, nvl.NIVEL}),
              testing::ElementsAre(5, 1, 8, 2));
}

TEST_P(EveryBalanceWindow, LooksUpThePeriodAndTheLevel) {
  // Closing a lookup leaves the fields as they were. Month 13 and level 9 are accepted as typed
  // but match nothing, so they open their lookup without a button.
  user.Play(window.open,
            {Press(kPeriodButton), Choose("2023|12"), ExpectShown("?GLO:ANO", "2023"),
             ExpectShown("?GLO:MES", "12"), Press(kPeriodButton), CloseWindow(), ExpectShown("?GLO:MES", "12"),
             Type("?GLO:MES", "13"), Choose("2023|11"), ExpectShown("?GLO:MES", "11"), Type("?glo:nvl", "9"),
             CloseWindow(), ExpectFocus("?glo:nvl"), ExpectShown("?glo:nvl", "9"), Press(kLevelButton),
             Choose("4"), ExpectShown("?glo:nvl", "4")});
}

TEST_P(EveryBalanceWindow, TakesAMonthOfOneDigitForThatMonthAndRefusesWhatIsNoPeriod) {
  // A single digit is padded, 2 to 02, which is how months are stored. 14 is refused outright,
  // whereas 13 leads to the lookup.
  user.Play(window.open,
            {Type("?GLO:ANO", "2024"), Type("?GLO:MES", "2"), ExpectShown("?GLO:MES", "02"),
             ExpectRefused("?GLO:MES", "0"), ExpectRefused("?GLO:MES", "14"), ExpectRefused("?GLO:MES", "1x"),
             ExpectRefused("?GLO:ANO", "24"), Type("?glo:nvl", "2"), Press(kReportButton),
             ExpectReport(window.report), Do([] { EXPECT_EQ(glo.MES, "02"); })});
}

// The month is locked at what the window opened with, an empty one.
TEST_P(EveryBalanceWindow, ALockedMonthIsNotFilledByThePeriodLookup) {
  // The second INSERT reads the SPR rows made by the first, so their order counts. The code 1D
  // disables the control.
  books.Execute("INSERT INTO SPR SELECT APLICACION, '" + window.name +
                "', '1' FROM PER;"
                "INSERT INTO SCC SELECT SPR.APLICACION, SPR.PROCESO, GRUPO, '?GLO:MES', '1D' FROM SPR, PER");
  user.Play(window.open,
            {ExpectEnabled("?GLO:MES", false), Press(kPeriodButton), Choose("2023|12"),
             ExpectShown("?GLO:ANO", "2023"), ExpectShown("?GLO:MES", ""), Do([] { EXPECT_EQ(glo.MES, ""); })});
}

TEST_P(EveryBalanceWindow, ObeysControlSecurityAndRights) {
  // 1D disables the level and 1O hides the period button, while the month, which has no entry,
  // stays enabled.
  books.Execute("INSERT INTO SPR SELECT APLICACION, '" + window.name +
                "', '1' FROM PER;"
                "INSERT INTO SCC SELECT SPR.APLICACION, SPR.PROCESO, GRUPO, column1, column2"
                " FROM SPR, PER, (VALUES ('?glo:nvl', '1D'), ('?CallLookup', '1O'))");
  user.Play(window.open,
            {ExpectEnabled("?glo:nvl", false), ExpectVisible(kPeriodButton, false), ExpectEnabled("?GLO:MES")});

  // Without rows in PER the window is refused: status 1, with its name in the errors.
  books.Execute("DELETE FROM PER");
  const ReportRun run = books.Run(window.name + " --set GLO:ANO=2024 --set GLO:MES=02");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, testing::HasSubstr(window.name));
}

// Leaving the picker by ?Cancel or by closing it gives the same message in place of a report.
TEST_F(BalanceWindow, ACancelledPickerRunsNoReportAndLeavesNoChoice) {
  for (void (*window)() : {Vorb2_WinRptSACP, Vorb2_WinRptMAYOR, Vorb2_WinRptBalance}) {
    user.Play(window, {FillFebruary(), Type("?GLO:CLASIFICADO", "1"), Press(kReportButton),
                       ExpectTitle("Seleccion de Campos de Clasificacion"), Press("?Cancel"),
                       ExpectMessage(kNotClassified), ExpectFocus(kLevelButton),
                       Do([] { EXPECT_TRUE(glo.QCL.empty()); }), Press(kReportButton), CloseWindow(),
                       ExpectMessage(kNotClassified)});
  }
}

// Typing 12 leaves the upper end empty; choosing 1305 from the lookup copies it there. The later
// choice of 1 does not replace it, and unticking the box hides the range but keeps 1 and 4.
TEST_F(BalanceWindow, TheAccountRangeShowsWithItsBoxAndItsFirstLookupFillsAnEmptyEnd) {
  for (void (*window)() : {Vorb2_WinRptSACP, Vorb2_WinRptMAYOR}) {
    user.Play(window, {ExpectVisible("?glo:cuenta", false), ExpectVisible("?Button6", false),
                       Type("?GLO:TODAS_CUE", "1"), Type("?glo:cuenta", "12"), ExpectShown("?glo:cuenta1", ""),
                       Press("?Button5"), Choose("1305"), ExpectShown("?glo:cuenta1", "1305"),
                       Press("?Button5"), Choose("1"), ExpectShown("?glo:cuenta1", "1305"), Press("?Button6"),
                       Choose("4"), Type("?GLO:TODAS_CUE", "0"), ExpectVisible("?glo:cuenta1", false),
                       ExpectShown("?glo:cuenta", "1"), ExpectShown("?glo:cuenta1", "4")});
  }
}

// The second report, run with the box unticked, must show no trace of the ranges chosen for the
// first.
TEST_F(BalanceWindow, TheBalanceSheetsStatementsAreComposedAfreshWithRangesAsLiterals) {
  const std::string period = "SAC.COMPANIA = '01' AND SAC.ANO = '2024' AND SAC.MES = '02'";
  // The inner lambda copies condition, since the step runs after the argument is gone.
  const auto expect_statements = [](const std::string& condition) {
    return Do([=] {
      EXPECT_EQ(glo.SQL.text(),
                "SELECT SAC.CUENTA,CUE.NOMCUENTA,SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS), "
                "CUE.PYG,CUE.TIPO "
                "FROM SAC,CUE  WHERE SAC.COMPANIA = CUE.COMPANIA AND SAC.CUENTA = CUE.CUENTA AND " +
                    condition + " GROUP BY SAC.CUENTA,CUE.NOMCUENTA,CUE.PYG,CUE.TIPO ORDER BY SAC.CUENTA");
      EXPECT_EQ(glo.COUNTSQL.text(), "SELECT COUNT(DISTINCT SAC.CUENTA) FROM SAC WHERE " + condition);
    });
  };
  // CNS 2 is added before CNS 1, yet the conditions come in the order of CNS. Bounds are put in
  // capitals and their quotes doubled, so z' or 1 becomes 'Z'' OR 1', and a DESDE left out becomes
  // an empty literal. The field SAC:IdTercero turns into SAC.IDTERCERO.
  const Step choose_two = Do([] {
    glo.QCL.Add({.CNS = 2, .DESDE = "a", .HASTA = "z' or 1", .CAMPO = "SAC.CENTROCOSTO"});
    glo.QCL.Add({.CNS = 1, .HASTA = "T2", .CAMPO = "SAC:IdTercero"});
  });
  user.Play(Vorb2_WinRptBalance,
            {FillFebruary(), Type("?GLO:CLASIFICADO", "1"), Press(kReportButton), choose_two, Press("?Button3"),
             ExpectReport("Vorb2:RptBalance"),
             expect_statements(period + " AND SAC.IDTERCERO >= '' AND SAC.IDTERCERO <= 'T2'"
                                        " AND SAC.CENTROCOSTO >= 'A' AND SAC.CENTROCOSTO <= 'Z'' OR 1'"),
             Type("?GLO:CLASIFICADO", "0"), Press(kReportButton), ExpectReport("Vorb2:RptBalance"),
             expect_statements(period)});
}

}  // namespace
}  // namespace talverin::test
