#include "tests/income/small_books.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

const std::string kByReference =
    "Vorb2:WinRptSlcPyG" + kFebruary + "--set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=03 ";
constexpr const char* kCaptions = "CUENTA|NOMBRE|CLASE|VALOR";

using ByReference = IncomeTest;

TEST_F(ByReference, FootersShowTheRunningTotalsAsTheirOwnGroupLeftThem) {
  EXPECT_THAT(Body(kByReference + "--classify Ccosto=a..b", kCaptions),
              ElementsAre("SAC:CENTROCOSTO|A|,Norte", "4135|Ventas|INGRESO|1,400.00",
                          "4135|Ventas|INGRESO|100.00", "TOTALES|POR|A", "TOTAL INGRESOS|1,500.00",
                          "TOTAL GASTOS|0.00", "TOTAL COSTO DE MERCANCIA|0.00", "TOTAL COSTO DE OPERACION|0.00",
                          "TOTAL OTROS EGRESOS|0.00", "UTILIDAD EN EL EJERCICIO >>>>|1,500.00",
                          "SAC:CENTROCOSTO|B|,Sur", "4135|Ventas|INGRESO|200.55", "5105|Sueldos|GASTO|100.00",
                          "6135|Mercancía|COSTO DE VENTAS|300.00", "8105|Multas|OTROS EGRESOS|7.00",
                          "TOTALES|POR|B", "TOTAL INGRESOS|1,700.55", "TOTAL GASTOS|100.00",
                          "TOTAL COSTO DE MERCANCIA|300.00", "TOTAL COSTO DE OPERACION|0.00",
                          "TOTAL OTROS EGRESOS|7.00", "UTILIDAD EN EL EJERCICIO >>>>|1,293.55"));
}

TEST_F(ByReference, AValueThatComesBackOpensAnotherGroupOnAnotherPage) {
  const ReportRun run = books.Run(kByReference + "--set GLO:SALTO=1 --classify Tercero=T1..T2");
  EXPECT_EQ(run.pages.size(), 3u) << run.errors;
  EXPECT_THAT(run.Starting("SAC:"), ElementsAre("SAC:IDTERCERO|T1|,Niño & Cía", "SAC:IDTERCERO|T2|,D'Luca",
                                                "SAC:IDTERCERO|T1|,Niño & Cía"));
}

TEST_F(ByReference, BudgetShowsOnEveryRowThatMatchesItAndCountsOnce) {
  EXPECT_THAT(Body(kByReference + kAgainstBudget, kCaptions),
              IsSupersetOf({"4135|Ventas|INGRESO|1,400.00|(450.00)", "4135|Ventas|INGRESO|100.00|(450.00)",
                            "6135|Mercancía|COSTO DE VENTAS|300.00|0.00", "TOTAL INGRESOS|1,700.55|(600.00)",
                            "TOTAL GASTOS|100.00|55.00", "TOTAL COSTO DE MERCANCIA|300.00",
                            "UTILIDAD EN EL EJERCICIO >>>>|1,293.55|(655.00)"}));
}

TEST_F(ByReference, TextFileHasALineForEachPrintedRowOfTheFirstPeriod) {
  EXPECT_THAT(books.TextFile(kByReference + "--set GLO:MES=01"),
              ElementsAre("4135,Ventas,000000001000.00,INGRESO,"));
  EXPECT_THAT(
      books.TextFile("Vorb2:RptPyGRefMESc" + kFebruary + "--set GLO:PRESUPUESTO=P --classify Tercero=T1..T1"),
      ElementsAre("4135,Ventas,000000001400.00,-00000000450.00,INGRESO,",
                  "5105,Sueldos,000000000100.00,000000000055.00,GASTO,"));
}

}  // namespace
}  // namespace talverin::test
