/*
 * Plays scripts of user steps against the three windows that start the income statements, checking
 * messages, focus, field visibility, the report opened and the filter and order left in glo. A
 * script is a list of steps run in order by Play, so a step relies on what earlier ones typed or
 * chose. The windows and the tests share glo: tests set starting values there before Play, and
 * ExpectPeriods and ExpectView read it between steps.
 */
#include "platform/data/globals.h"
#include "reports/income/procedures.h"
#include "tests/income/small_books.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

// Shared by the monthly and accumulated windows; the trailing space belongs to the text.
constexpr const char* kLevelRequired = "ERROR: DEBE INDICAR EL NIVEL DE CUENTA REQUERIDO ";

class IncomeWindows : public IncomeTest {
 protected:
  // The step runs later, inside Play, so the expected text is captured by value while glo is read
  // at that moment. An empty end of the range shows as a bare dash, as in "2024-13 -".
  static Step ExpectPeriods(std::string periods) {
    return Do([=] { EXPECT_EQ(glo.ANO + "-" + glo.MES + " " + glo.ANO_FINAL + "-" + glo.MES_FINAL, periods); });
  }

  static Step ExpectView(std::string filter, std::string order) {
    return Do([=] {
      EXPECT_EQ(glo.FILTRADO.text(), filter);
      EXPECT_EQ(glo.ORDEN.text(), order);
    });
  }

  // Declared in the derived class, so it is built after the books it refers to and destroyed
  // before them.
  ScriptedScreen user{books};
};

// clang-format off
TEST_F(IncomeWindows, MonthlyChecksInOrderAndChoosesAmongFourReports) {
  // The level set here does not satisfy the window: the script still meets kLevelRequired until it
  // types 3.
  glo.ANO = "2023";
  glo.NVL = 2;
  // Checks run in the order budget, period, level, and one press reports one failure. Month 2
  // becomes 02, while 13 stays as typed and is refused. The summary hides the level and skips its
  // check. Summary or detail, with or without a budget, selects among the four reports.
  user.Play(Vorb2_WinPyG, {
      ExpectTitle("Seleccione el Período"), ExpectVisible("?glo:presupuesto", false), ExpectVisible("?glo:nvl"),
      Type("?LOC:COMPARATIVO", "1"),
      Press("?Button2"), ExpectMessage("ERROR: DEBE INDICAR EL PRESUPUESTO "), ExpectFocus("?glo:presupuesto"),
      Type("?glo:presupuesto", "X"), Choose("P"), ExpectShown("?glo:presupuesto", "P"),
      Press("?Button2"), ExpectMessage("ERROR: DEBE INDICAR EL PERIODO CONTABLE REQUERIDO "),
      ExpectFocus("?CallLookup"),
      Type("?GLO:ANO", "2024"), Choose("2024|02"), Type("?GLO:MES", "13"), ExpectPeriods("2024-13 -"),
      Press("?Button2"), ExpectMessage("El mes 13 no sirve. La compañía 01 no tiene período 13 en 2024."),
      ExpectFocus("?GLO:MES"), Type("?GLO:MES", "2"), ExpectPeriods("2024-02 -"),
      Press("?Button2"), ExpectMessage(kLevelRequired), ExpectFocus("?CallLookup:2"),
      Type("?GLO:TIP_INF", "Resumido"), ExpectVisible("?glo:nvl", false),
      Press("?Button2"), ExpectReport("Vorb2:RptPYGRc"),
      Type("?GLO:TIP_INF", "Detallado"), Type("?glo:nvl", "3"), Press("?Button2"), ExpectReport("Vorb2:RptPYGc"),
      Type("?LOC:COMPARATIVO", "0"), Press("?Button2"), ExpectReport("Vorb2:RptPYG"),
      Type("?GLO:TIP_INF", "Resumido"), Press("?Button2"), ExpectReport("Vorb2:RptPYGR"),
      ExpectView("(NVL:NIVEL = glo:nvl)", "NVL:NIVEL"),
      Type("?GLO:CLASIFICADO", "1"), Press("?Button2"), Press("?Cancel"),
      ExpectMessage("Cancelado en Clasificación: Proceso no Continuado "), ExpectFocus("?Button2")});
}

TEST_F(IncomeWindows, AccumulatedFillsItsRangeFromTheFirstPeriod) {
  glo.ANO_FINAL = "2020";
  // Choosing 2024|02 fills 2024-01 to 2024-03, not that month alone. A choice made from a final
  // field replaces just that field: 2024|02 from the month gives 2023-02, and 2024|03 from the
  // year then gives 2024-02.
  user.Play(Vorb2_WinPyGacum, {
      Press("?CallLookup"), Choose("2024|02"), ExpectPeriods("2024-01 2024-03"),
      Press("?CallLookup:3"), Choose("2023|12"), ExpectPeriods("2024-01 2023-12"),
      Type("?glo:mes_final", "05"), Choose("2024|02"), ExpectPeriods("2024-01 2023-02"),
      Type("?glo:ano_final", "2022"), CloseWindow(), ExpectFocus("?glo:ano_final"),
      Type("?glo:ano_final", "2025"), Choose("2024|03"), ExpectPeriods("2024-01 2024-02")});
  // Reopened, the window starts with an empty range. Completing the first period copies it to the
  // end, and clearing the year afterwards changes nothing.
  user.Play(Vorb2_WinPyGacum, {
      ExpectPeriods("- -"), Type("?GLO:MES", "11"), Type("?GLO:ANO", "2023"), ExpectPeriods("2023-11 2023-11"),
      Type("?GLO:ANO", ""), ExpectPeriods("2023-11 2023-11")});
}

TEST_F(IncomeWindows, AccumulatedChecksInOrderAndEmptiesTheFilterAfterwards) {
  // Unlike the monthly window, the budget is checked last, after year and level.
  user.Play(Vorb2_WinPyGacum, {
      Type("?LOC:COMPARATIVO", "1"), Press("?Button2"),
      ExpectMessage("ERROR: DEBE INDICAR EL AÑO PARA VISUALIZAR EL REPORTE "), ExpectFocus("?CallLookup"),
      Press("?CallLookup"), Choose("2024|02"),
      Press("?Button2"), ExpectMessage(kLevelRequired), ExpectFocus("?CallLookup:2"),
      Type("?glo:nvl", "1"),
      Press("?Button2"), ExpectMessage("ERROR: DEBE INDICAR Presupuesto REQUERIDO "), ExpectFocus("?glo:presupuesto"),
      Type("?LOC:COMPARATIVO", "0"), Press("?Button2"), ExpectReport("Vorb2:RptPYGacum"),
      Type("?LOC:COMPARATIVO", "1"), Press("?CallLookup:4"), Choose("P"),
      Press("?Button2"), ExpectReport("Vorb2:RptPYGacumc"), ExpectView("", "NVL:NIVEL")});
}

TEST_F(IncomeWindows, ByReferenceKeepsThePeriodAndChecksBothEnds) {
  glo.ANO = "2024";
  glo.MES = "09";
  // The period from glo is kept, but 2024-09 does not exist and is refused. Choosing a first
  // period copies it to the end; choosing from the final year replaces year and month together,
  // unlike in the accumulated window.
  user.Play(Vorb2_WinRptSlcPyG, {
      Type("?LOC:COMPARATIVO", "1"), Press("?Button1"), ExpectMessage("Diligencie Campos de pantalla"),
      Type("?LOC:COMPARATIVO", "0"), Press("?Button1"), ExpectMessage("Periodo no encontrado"),
      ExpectFocus("?CallLookup"),
      Type("?GLO:ANO", "2022"), Choose("2023|11"), Type("?GLO:MES", "12"), ExpectPeriods("2023-12 -"),
      Press("?Button1"), ExpectMessage("Debe Indicar el periodo final en Pantalla "), ExpectFocus("?CallLookup:4"),
      Press("?CallLookup"), Choose("2024|01"), ExpectPeriods("2024-01 2024-01"),
      Type("?glo:mes_final", "09"), Press("?Button1"), ExpectMessage("Periodo no final no encontrado"),
      ExpectFocus("?CallLookup:4"),
      Type("?glo:ano_final", "2025"), Choose("2024|03"), ExpectPeriods("2024-01 2024-03"),
      Press("?Button1"), Press("?Cancel"), ExpectMessage("Cancelado en Clasificacion: Proceso no Continuado "),
      ExpectFocus("?GLO:ANO")});
}

TEST_F(IncomeWindows, ByReferenceTurnsThePickersRowsIntoAFilterAndRemembersThem) {
  // The opening bracket stays unclosed because the expectations append classification conditions
  // before closing it.
  const std::string periods =
      "(UPPER(CLIP(SAC:COMPANIA)) = UPPER(CLIP(GLO:CIAUSR)) AND SAC:ANO & SAC:MES >= '202402' AND "
      "SAC:ANO & SAC:MES <= '202402'";
  // The Ccosto row survives from one opening of the picker to the next. Tercero is added later but
  // has number 1, so it comes before Ccosto, number 2, in both filter and order. An upper bound
  // left blank takes the lower one, T1 to T1. Typed bounds are put in capitals, and a quote is
  // doubled so that it stays inside the literal.
  user.Play(Vorb2_WinRptSlcPyG, {
      Press("?CallLookup"), Choose("2024|02"), Press("?Button1"),
      ExpectRows("?GLO:QCL", {"0|Ubicacion|||SAC:UBICACION", "0|Ccosto|||SAC:CENTROCOSTO", "0|Depto|||SAC:DEPTO",
                              "0|Tercero|||SAC:IDTERCERO"}),
      Press("?Button3"), ExpectMessage("No Indico Clasificacion"), ExpectReport("Vorb2:RptPyGRefMES"),
      ExpectView(periods + ")", "SAC:COMPANIA,SAC:ANO,SAC:MES,SAC:CUENTA"),

      Press("?Button1"), Highlight("?GLO:QCL", "Ccosto", 1), Press("?Button2"),
      Type("?QCL:CNS", "2"), Type("?QCL:DESDE", "A"), Type("?QCL:HASTA", "z')"), CloseWindow(), Press("?Button2"),
      Press("?Button3"), ExpectReport("Vorb2:RptPyGRefMES"),

      Type("?LOC:COMPARATIVO", "1"), Type("?glo:presupuesto", "P"),
      Press("?Button1"), Highlight("?GLO:QCL", "Tercero", 1), Press("?Button2"),
      Type("?QCL:CNS", "1"), Type("?QCL:DESDE", "T1"), Press("?Button2"),
      Press("?Button3"), ExpectReport("Vorb2:RptPyGRefMESc"),
      ExpectView(periods + " AND SAC:IDTERCERO >= 'T1' AND SAC:IDTERCERO <= 'T1'"
                           " AND SAC:CENTROCOSTO >= 'A' AND SAC:CENTROCOSTO <= 'Z'')')",
                 "SAC:COMPANIA,SAC:ANO,SAC:MES,SAC:CUENTA,SAC:IDTERCERO,SAC:CENTROCOSTO")});
}
// clang-format on

}  // namespace
}  // namespace talverin::test
