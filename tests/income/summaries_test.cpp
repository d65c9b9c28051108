/*
 * Checks the two summarised income statements: the statutory one, chosen by asking for a budget
 * comparison, and the short one. Some tests run them from a command string and read pages or the
 * text record; others fill the shared glo fields and the scripted printer first and then call the
 * report procedure directly, to see its messages. The Summaries fixture adds expense rows to the
 * small books before each test, and the expected amounts depend on them.
 */
#include "platform/data/globals.h"
#include "reports/income/procedures.h"
#include "tests/income/small_books.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;

const std::string kSummary = "Vorb2:WinPyG" + kFebruary + "--set GLO:TIP_INF=Resumido ";

// 52 has a credit balance.
constexpr const char* kMoreExpenses = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, TIPO, NATURALEZA, PYG) VALUES
    ('01', '52', 'Suma', 'DB', 'GA'), ('01', '5205', 'Detalle', 'DB', 'GA'), ('01', '5305', 'Detalle', 'DB', 'GA'),
    ('01', '5395', 'Detalle', 'CR', 'GA');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, CCOSTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2024', '02', '52', 'B', 1, 0, 6), ('01', '2024', '02', '5205', 'B', 1, 0, 6),
    ('01', '2024', '02', '5305', 'B', 2, 1, 0), ('01', '2024', '02', '5395', 'B', 9, 9, 0),
    ('01', '2024', '02', '7105', 'B', 100, 50, 0);
  UPDATE SAC SET SALDOINICIAL = -4 WHERE CUENTA = '4210';
)";

class Summaries : public IncomeTest {
 protected:
  // The base class has built books by now, so the extra rows go on top of the small books.
  Summaries() { books.Execute(kMoreExpenses); }
};

// Summing posting accounts takes 5205's -5.00 once, although 52 has the same row. Sales show
// credits of 710.55 and debits of 10.00 apart and ignore the opening balance, whereas 4210
// includes it: 4 + 20 = 24.00. Other expenses are 5305's 3.00, without the credit-nature 5395. Tax
// is 35% of 476.55 = 166.79, the reserve 10% of the remaining 309.76 = 30.98, leaving 278.78.
TEST_F(Summaries, StatutoryLinesSumPostingAccountsOnlyAndNeedNoLevelNorLogo) {
  books.Execute("DELETE FROM VSV; DELETE FROM NVL; DELETE FROM CPC");
  EXPECT_THAT(
      Body(kSummary + kAgainstBudget),
      ElementsAre("Ingresos Operacionales|710.55", "Devolución en Ventas|10.00",
                  "Total Ingresos Operacionales|700.55", "Costo de Servicios|150.00",
                  "Utilidad o Perdida Bruta en Operaciones|550.55", "Gastos Operacionales|100.00",
                  "Gastos Operacionales de Ventas|(5.00)", "Utilidad o Perdida Operacional|455.55",
                  "Otros Ingresos|24.00", "Otros Egresos|3.00", "Utilidad o Perdida antes de Impuestos|476.55",
                  "De Renta y Complementarios 35%|166.79", "Utilidad o Perdida Liquida|309.76",
                  "Reserva Obligatoria 10%|30.98", "UTILIDAD EN EL EJERCICIO >>>>|278.78"));
}

TEST_F(Summaries, StatutoryPrintsOnceForACompanyWithoutItsRow) {
  ScriptedScreen user(books);
  books.Execute("DELETE FROM EPR");
  user.device = {.destination = "Impresora"};
  // The procedure is called without a window, so the period has to be in glo beforehand.
  glo.ANO = "2024";
  glo.MES = "02";
  Vorb2_RptPYGRc();
  EXPECT_THAT(user.messages, ElementsAre());
  EXPECT_THAT(user.pages, ElementsAre(testing::Contains(testing::HasSubstr("278.78")).Times(1)));
}

// Centre B has sales of 200.55 and costs of 150, so 50.55 - 100 + 5 - 3 = -47.45 before tax. The
// percentages apply to a loss as well: -16.61 of tax leaves -30.84, and a reserve of -3.08 leaves
// -27.76.
TEST_F(Summaries, StatutoryLossHasANegativeTaxAndReserve) {
  EXPECT_THAT(
      books.TextFile(kSummary + kAgainstBudget + "--classify Ccosto=B..B"),
      ElementsAre(
          "Ingresos Operacionales,000000000200.55,Devolución en Ventas," + kZero +
          "Total Ingresos Operacionales,000000000200.55,000000000150.00,Costo de Servicios,"
          "000000000050.55,Utilidad o Perdida Bruta en Operaciones,Gastos Operacionales,000000000100.00,"
          "Gastos Operacionales de Ventas,-00000000005.00,Utilidad o Perdida Operacional,-00000000044.45,"
          "Otros Ingresos," +
          kZero +
          "000000000003.00,Otros Egresos,"
          "-00000000047.45,Utilidad o Perdida antes de Impuestos,"
          "De Renta y Complementarios 35%,-00000000016.61," +
          kZero +
          "Utilidad o Perdida Liquida,-00000000030.84,Reserva Obligatoria 10%,-00000000003.08,"
          "-00000000027.76,PERDIDA EN EL EJERCICIO >>>>,"));
}

// Messages are compared to the letter, including the double space after the first SELECT. The
// amounts are the month's debits minus credits on 41, 51 and 52, without opening balances.
TEST_F(Summaries, ShortOneShowsEachStatementAndItsAmount) {
  const std::string rows =
      "SUM(DEBITOS) - SUM(CREDITOS) FROM SAC WHERE SAC.COMPANIA = '01' AND SAC.ANO = '2024' AND SAC.MES = '02' "
      "AND "
      "SAC.CUENTA IN(SELECT CUE.CUENTA FROM CUE WHERE CUE.PYG = ";
  const std::string last_statement = "SELECT " + rows + "'GA' AND CUE.CUENTA = '52' )";
  ScriptedScreen user(books);
  user.device = {.destination = "Impresora"};
  glo.ANO = "2024";
  glo.MES = "02";
  Vorb2_RptPYGR();
  EXPECT_THAT(
      user.messages,
      ElementsAre("Ingresos Operacionales SELECT  " + rows + "'IN' AND CUE.CUENTA = '41') ",
                  "LOC:INGRESO = -700.55",
                  "Gastos Operacionales  AdministrativosSELECT " + rows + "'GA' AND CUE.CUENTA = '51' )",
                  "LOC:GASTO = 60", "Gastos Operacionales de Ventas " + last_statement, "loc:gastosVentas = -6",
                  "loc:util_per = 634.55 LOC:INGRESO = -700.55 loc:GastosOperac = 66"));
  // The clipboard ends with the last statement alone, so earlier ones must not remain in it.
  EXPECT_EQ(user.clipboard, last_statement);
}

// The -6.00 of account 52 prints with its sign but adds to the expenses as 6: 60 + 6 = 66.00, and
// 700.55 - 66 = 634.55. Keeping the sign would give 54.00 and 646.55.
TEST_F(Summaries, ShortOneTakesAbsoluteValues) {
  EXPECT_THAT(Body(kSummary), ElementsAre("41|Ingresos Operacionales|-700.55", "Gastos Operacionales|66.00",
                                          "51|Gastos Operacionales Administración|60.00",
                                          "52|Gastos Operacionales de Ventas|-6.00",
                                          "Utilidad o Perdida Bruta en Operaciones|634.55"));
  // The record also has the headings of statutory lines that the short statement does not work
  // out, with zero amounts.
  EXPECT_THAT(
      books.TextFile(kSummary),
      ElementsAre("Ingresos Operacionales,-00000000700.55,41,,Devolución en Ventas," + kZero +
                  "Total Ingresos Operacionales," + kZero + "," + kZero +
                  "Costo de Servicios,"
                  "000000000634.55,Utilidad o Perdida Bruta en Operaciones,"
                  "Gastos Operacionales Administración,000000000060.00,51,"
                  "Gastos Operacionales de Ventas,-00000000006.00,52,," +
                  kZero + "Otros Ingresos," + kZero + ",," + kZero + "Otros Egresos," + kZero +
                  ",De Renta y Complementarios 35%," + kZero + kZero + "," + kZero +
                  "Reserva Obligatoria 10%," + kZero + kZero + ",000000000066.00,Gastos Operacionales,"));
}

}  // namespace
}  // namespace talverin::test
