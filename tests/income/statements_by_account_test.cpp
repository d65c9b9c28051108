/*
 * Runs the income statements that list accounts on the small books and compares what they print,
 * as page lines through Body and as one comma-separated record through TextFile. A test gets fresh
 * books from its fixture, changes rows first where its case needs it, then runs a base command
 * string with options appended. The monthly and accumulated statements stay debit-positive, so a
 * profit is negative; the keyed one values rows by the account's nature and shows a profit as
 * positive.
 */
#include "tests/income/small_books.h"
#include "tests/support/range_totals.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Options are appended directly, so a base string has to end in a space. kFebruary is an inline
// variable defined ahead of this one, which guarantees that it is initialised before it is read
// here.
const std::string kMonthly = "Vorb2:WinPyG" + kFebruary + "--set GLO:TIP_INF=Detallado ";
const std::string kKeyed = "Vorb2:RptPYG_COPY" + kFebruary;
const std::string kAccumulated =
    "Vorb2:WinPyGacum --set GLO:ANO=2023 --set GLO:MES=12 --set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=02 ";

using Detailed = IncomeTest;
using Comparative = IncomeTest;
using Accumulated = IncomeTest;
using Keyed = IncomeTest;

// Level 2 stops at 41, above 4135 and 4210. An account's rows merge into one closing balance,
// opening plus debits minus credits: 4 is -1000 + 10 - 530 on centre A and -200.55 on B, hence
// (1,720.55). The result is -1720.55 + 100 + 300 - 7 = -1327.55. Class 7 has no February row, so
// its group is absent.
TEST_F(Detailed, ListsMonthEndBalancesDownToTheLevel) {
  EXPECT_THAT(Body(kMonthly + "--set GLO:NVL=2"),
              ElementsAre("Ingresos", "Cuenta|Saldos Cuentas|Ingresos", "4|Ingresos|(1,720.55)",
                          "41|Operacionales|(1,700.55)", "Total Ingresos ...|(1,720.55)", "Gastos",
                          "Cuenta|Saldos Cuentas|Gastos", "5|Gastos|100.00", "51|Administración|100.00",
                          "Total Gastos ...|100.00", "Costo de Mercancia Vendida", "Cuenta|Saldos Cuentas|CMV",
                          "6|Costos|300.00", "Total Costo de Mercancia Vendida ...|300.00", "Otros Egresos",
                          "Cuenta|Saldos Cuentas|Otros Egresos", "8|Otros|(7.00)",
                          "Total Otros Egresos ...|(7.00)", "Utilidad en el Ejercicio ...|-1,327.55"));
}

// Account 51 opens the other expenses while the expenses are still open, so its group has to close
// first. The result is 200.00 because 5 and 51 bring 100.00 each to different groups, although 51
// lies inside 5.
TEST_F(Detailed, OtherExpensesInsideClassFiveCloseBeforeTheExpenses) {
  // The posting accounts keep their groups, but they lie below level 2, so income, costs and class
  // 8 print nothing.
  books.Execute(
      "UPDATE CUE SET PYG = 'OT' WHERE CUENTA = '51'; UPDATE CUE SET PYG = 'NO' WHERE CUENTA IN ('4', '41', "
      "'6', '8')");
  EXPECT_THAT(Body(kMonthly + "--set GLO:NVL=2"),
              ElementsAre("Gastos", "Cuenta|Saldos Cuentas|Gastos", "5|Gastos|100.00", "Otros Egresos",
                          "Cuenta|Saldos Cuentas|Otros Egresos", "51|Administración|100.00",
                          "Total Otros Egresos ...|100.00", "Total Gastos ...|100.00",
                          "Perdida en el Ejercicio ...|200.00"));
}

TEST_F(Detailed, ClassificationRestrictsLinesAndTotalsAndNoBalanceLeavesOnlyTheHeader) {
  // The range a..a has to match centre A despite the letter case. Classes 5, 6 and 8 are booked on
  // B, so their groups disappear and only account 4's -1,520.00 is left.
  EXPECT_THAT(Body(kMonthly + "--set GLO:NVL=1 --classify Ccosto=a..a"),
              ElementsAre("Ingresos", "Cuenta|Saldos Cuentas|Ingresos", "4|Ingresos|(1,520.00)",
                          "Total Ingresos ...|(1,520.00)", "Utilidad en el Ejercicio ...|-1,520.00"));
  EXPECT_THAT(Body(kMonthly + "--set GLO:NVL=1 --set GLO:MES=03"), ElementsAre());
}

// The record has account cells for each group, and they end up holding the last account read, 8105
// with -7.00, while the totals stay the group's own. Amounts take 15 characters, a minus sign
// replacing one leading zero.
TEST_F(Detailed, TextLineRepeatsTheLastAccountInEveryGroup) {
  const std::string fine = "-00000000007.00", zero = "000000000000.00";
  const Lines income{"Ingresos", "Saldos Cuentas", "Cuenta", "Ingresos",           fine,
                     "8105",     "Multas",         zero,     "Total Ingresos ...", "-00000001720.55"};
  const Lines expenses{"Gastos", "Saldos Cuentas", "Gastos", "Cuenta", zero, "8105", fine, "Multas"};
  const Lines other_expenses{"Otros Egresos", "Saldos Cuentas", "Cuenta", "Otros Egresos",           fine,
                             "8105",          "Multas",         zero,     "Total Otros Egresos ...", fine};
  const Lines expenses_total{"Total Gastos ...", "000000000100.00"};
  const Lines goods_sold{"Costo de Mercancia Vendida",
                         "Saldos Cuentas",
                         "Cuenta",
                         "CMV",
                         zero,
                         "8105",
                         "Multas",
                         zero,
                         fine,
                         "Total Costo de Mercancia Vendida ...",
                         "000000000300.00"};
  const Lines production{"Costos de Producción",
                         "Saldos Cuentas",
                         "Cuenta",
                         "Costos de Producción",
                         fine,
                         "8105",
                         "Multas",
                         zero,
                         "Total Costo de Produccción ...",
                         zero};
  const Lines result{"Utilidad en el Ejercicio ...", "-00000001327.55"};

  const Lines lines = books.TextFile(kMonthly + "--set GLO:NVL=3");
  // The test must stop here on failure, since lines[0] of an empty list is undefined behaviour.
  ASSERT_EQ(lines.size(), 1u);
  // The other expenses stand between the expense cells and the expense total, which is why the
  // expenses come as two runs.
  EXPECT_EQ(Cells(lines[0]),
            Runs({income, expenses, other_expenses, expenses_total, goods_sold, production, result}));
}

// Amounts are the month's movement without the opening balance: 4 on centre A is 10 - 530 =
// -520.00. Rows print apart, so the budget of -450.00 for centre A shows beside both of its 4135
// rows but enters the total once: -450 - 150 = -600. Wages have no breakdown in company 01 and
// take 25 + 30 = 55.00. The result leaves out the other expenses: -720.55 + 60 + 300 = -360.55.
TEST_F(Comparative, SumsTheRowsOfAClassAndCountsEachBudgetRowOnce) {
  // The budget rows of -9 belong to a centre without sales, another budget, month or company; one
  // slipping in would turn -600.00 into -609.00.
  EXPECT_THAT(
      Body(kMonthly + kAgainstBudget + "--set GLO:NVL=3"),
      ElementsAre("Ingresos", "Cuenta|Saldos Cuentas|Ingresos|Presupuesto", "4|Ingresos|-520.00",
                  "4|Ingresos|-200.55", "41|Operacionales|-500.00", "41|Operacionales|-200.55",
                  "4135|Ventas|-400.00|-450.00", "4135|Ventas|-100.00|-450.00", "4135|Ventas|-200.55|-150.00",
                  "4210|Intereses|-20.00", "Total Ingresos ...|-720.55|-600.00", "Gastos",
                  "Cuenta|Saldos Cuentas|Gastos", "5|Gastos|60.00", "51|Administración|60.00",
                  "5105|Sueldos|60.00|55.00", "Total Gastos ...|60.00|55.00", "Costo de Mercancia Vendida",
                  "Cuenta|Saldos Cuentas|CMV", "6|Costos|300.00", "6135|Mercancía|300.00",
                  "Total Costo de Mercancia Vendida ...|300.00", "Costos de Producción",
                  "Cuenta|Saldos Cuentas|Costos de Producción", "Total Costo de Produccción ...",
                  "Otros Egresos", "Cuenta|Saldos Cuentas|Otros Egresos", "8|Otros|-7.00", "8105|Multas|-7.00",
                  "Total Otros Egresos ...", "UTILIDAD EN EL EJERCICIO ...|(360.55)|(545.00)"));
}

// Item COSTO breaks 6135 down by SUBGRUPO and PROYECTO, and both must match the balance row, so
// the rows of 9 fail on P2 and on T. The first budget row decides the item, so the last one counts
// although it says VENTAS: 280 + 1 = 281.00. GRUPO is set on the balance row but not in the
// budget, so taking SUBGRUPO for GRUPO would lose the match.
TEST_F(Comparative, AnItemNamesItsDimensionsWholeAndTheFirstBudgetRowNamesTheItem) {
  books.Execute(R"(
    INSERT INTO PGRI VALUES ('01', 'COSTO', 'SUBGRUPO'), ('01', 'COSTO', 'proyecto');
    UPDATE SAC SET GRUPO = 'G', SUBGRUPO = 'S', PROYECTO = 'P1' WHERE CUENTA = '6135';
    INSERT INTO PGMD (COMPANIA, PRESUPUESTO, CUENTA, ANO, MES, RUBRO, SUBGRUPO, PROYECTO, VALOR) VALUES
      ('01', 'P', '6135', '2024', '02', 'COSTO', 'S', 'P1', 280), ('01', 'P', '6135', '2024', '02', '', 'S', 'P2', 9),
      ('01', 'P', '6135', '2024', '02', '', 'T', 'P1', 9), ('01', 'P', '6135', '2024', '02', 'VENTAS', 'S', 'P1', 1);)");
  EXPECT_THAT(Body(kMonthly + kAgainstBudget + "--set GLO:NVL=3"), Contains("6135|Mercancía|300.00|281.00"));
}

// Here each group keeps its own last account. On centre B, 4210 is still named with zero amounts,
// as its row is on A, and 7105, which has no rows, leaves a name beside an empty code. The wage
// budget stays 55.00 because wages are not broken down by centre. The result is -200.55 + 60 + 300
// = 159.45, a loss, against a budget of -150 + 55 = -95.
TEST_F(Comparative, TextLineHoldsEachGroupsLastAccount) {
  const std::string zero = "000000000000.00";
  const Lines income{"Ingresos",
                     "Presupuesto",
                     "Saldos Cuentas",
                     "Cuenta",
                     "Ingresos",
                     zero,
                     "4210",
                     "Intereses",
                     zero,
                     "-00000000150.00",
                     "Total Ingresos ...",
                     "-00000000200.55",
                     "-00000000150.00"};
  const Lines expenses{"Gastos",          "Saldos Cuentas", "Gastos",          "Cuenta",  zero,
                       "000000000055.00", "5105",           "000000000060.00", "Sueldos", "Total Gastos ...",
                       "000000000060.00", "000000000055.00"};
  const Lines goods_sold{"Costo de Mercancia Vendida",
                         "Saldos Cuentas",
                         "Cuenta",
                         "CMV",
                         zero,
                         "6135",
                         "Mercancía",
                         "000000000300.00",
                         zero,
                         "Total Costo de Mercancia Vendida ...",
                         zero,
                         "000000000300.00"};
  const Lines production{"Costos de Producción",
                         "Saldos Cuentas",
                         "Cuenta",
                         "Costos de Producción",
                         zero,
                         "",
                         "Materia",
                         zero,
                         zero,
                         "Total Costo de Produccción ...",
                         zero,
                         zero};
  const Lines other_expenses{"Otros Egresos",
                             "Saldos Cuentas",
                             "Cuenta",
                             "Otros Egresos",
                             "-00000000007.00",
                             "8105",
                             "Multas",
                             zero,
                             zero,
                             zero,
                             "Total Otros Egresos ...",
                             zero};
  const Lines result{"PERDIDA EN EL EJERCICIO ...", "000000000159.45", "-00000000095.00"};

  const Lines lines = books.TextFile(kMonthly + kAgainstBudget + "--set GLO:NVL=3 --classify Ccosto=B..B");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(Cells(lines[0]), Runs({income, expenses, goods_sold, production, other_expenses, result}));
}

// Balances are taken at the end of the range, not added up: February replaces account 4's January
// row, giving -1,720.55 rather than -2,720.55. Class 7 last moved in January, so its 30.00 still
// counts. The result is -1720.55 + 100 + 300 + 30 = -1290.55, without the other expenses.
TEST_F(Accumulated, EachAccountSumsTheRowsOfItsOwnLastPeriod) {
  const ReportRun run = books.Run(kAccumulated + "--set GLO:NVL=1");
  ASSERT_EQ(run.pages.size(), 1u) << run.errors;
  EXPECT_THAT(run.pages[0], IsSupersetOf({HasSubstr("Desde|Hasta"), HasSubstr("Periodos :|2023 12|2024 02"),
                                          HasSubstr("Fecha :|Diciembre de 2023|Febrero de 2024")}));
  EXPECT_THAT(
      run.Body("Ref - Vorb2:RptPyGacum"),
      ElementsAre("Ingresos", "Cuenta|Saldos Cuentas|Ingresos", "4|Ingresos|-1,720.55",
                  "Total Ingresos ...|-1,720.55", "Gastos", "Cuenta|Saldos Cuentas|Gastos", "5|Gastos|100.00",
                  "Total Gastos ...|100.00", "Costo de Mercancia Vendida",
                  "Cuenta|Saldos Cuentas|Costo de Mercancia Vendida", "6|Costos|300.00",
                  "Total Costo de Mercancia Vendida ...|300.00", "Costo de Producción",
                  "Cuenta|Saldos Cuentas|Costos de Producción", "7|Producción|30.00|0.00",
                  "Total Costo de Produccion ...|30.00", "Otros Egresos", "Cuenta|Saldos Cuentas|Otros Egresos",
                  "8|Otros|-7.00", "Total Otros Egresos ...", "UTILIDAD EN EL EJERCICIO ...|-1,290.55"));
}

// December's budget of -2000 joins February's -450 and -150 to make 2,600; the rows of November
// 2023 and March 2024 lie outside the range.
TEST_F(Accumulated, BudgetCoversTheRangeAcrossAYearEndEvenForAnAccountThatPrintsNoLine) {
  // Brings 5105 to 40 + 60 - 100 = 0, so it prints no line. Its budget of 55 must still reach the
  // expense total and the result: -2600 + 55 = -2545.
  books.Execute("UPDATE SAC SET CREDITOS = 100 WHERE CUENTA = '5105'");
  const Lines body =
      Body(kAccumulated + kAgainstBudget + "--set GLO:NVL=3", "Cuenta|Saldos Cuentas|Valor|Presupuesto");
  EXPECT_THAT(body, IsSupersetOf({"4135|Ventas|-1,700.55|(2,600)", "Total Ingresos ...|-1,720.55|(2,600)",
                                  "Total Gastos ...|100.00|55", "Total Costo de Produccion ...|30.00|0",
                                  "UTILIDAD EN EL EJERCICIO ...|-1,290.55|(2,545)"}));
  EXPECT_THAT(body, Not(Contains(HasSubstr("Sueldos"))));
}

// Quieto bought in November and in January, not in February: his last row of the range is January's.
TEST_F(Accumulated, AKeyWithoutARowInTheLastPeriodKeepsItsBalance) {
  // The books store rows for summary accounts too, so one posting needs a row at 4135, 41 and 4.
  // Each closes at -50 - 25 = -75.
  books.Execute(
      "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES"
      " ('01', '2024', '01', '4135', 'T3', 'C', -50, 0, 25), ('01', '2024', '01', '41', '', 'C', -50, 0, 25),"
      " ('01', '2024', '01', '4', '', 'C', -50, 0, 25)");
  // Reads the amount after the last bar of the totals text. Without a bar, npos + 1 wraps to 0 and
  // the whole text is parsed.
  const auto closing = [&](const char* account) {
    const std::string totals = RangeTotals(
        books, std::string("COMPANIA = '01' AND ANO || MES BETWEEN '202312' AND '202402' AND CUENTA = '") +
                   account + "'");
    return PrintedAmount(totals.substr(totals.rfind('|') + 1));
  };
  // February's rows give -1700.55, and T3's -75.00 from January makes -1775.55.
  EXPECT_EQ(closing("4135"), *Amount::Parse("-1775.55"));
  EXPECT_EQ(closing("4"), *Amount::Parse("-1795.55"));
  // Books made before SACRANGO hand each row's dimensions over apart.
  for (const char* change : {"", "DROP INDEX SACRANGO"}) {
    // The first pass leaves the books as they are. Dropping the index has to come second, because
    // it stays dropped.
    books.Execute(change);
    EXPECT_THAT(
        Body(kAccumulated + "--set GLO:NVL=3", "Cuenta|Saldos Cuentas|Ingresos"),
        IsSupersetOf({"4135|Ventas|-1,775.55", "4210|Intereses|-20.00", "Total Ingresos ...|-1,795.55"}))
        << change;
  }
}

// With credits of 999, classes 5, 6 and 7 fall to -899, -699 and -969. The two costs count as zero
// but the expenses keep their sign, so the result is -1720.55 - 899 = -2619.55.
TEST_F(Accumulated, NegativeCostsCountAsZeroAndABackwardRangeIsEmpty) {
  books.Execute("UPDATE SAC SET CREDITOS = 999 WHERE CUENTA IN ('5', '6', '7')");
  EXPECT_EQ(Body(kAccumulated + "--set GLO:NVL=1").back(), "UTILIDAD EN EL EJERCICIO ...|-2,619.55");
  // The range now runs from 2025 12 back to 2024 02, and the empty result carries the loss
  // heading.
  EXPECT_EQ(Body(kAccumulated + "--set GLO:NVL=1 --set GLO:ANO=2025").back(), "PERDIDA EN EL EJERCICIO ...");
}

TEST_F(Accumulated, TextLinesForgetTheAmountAfterAnAccountBelowTheLevel) {
  // Budget cells hold whole units here, so an empty one is 15 zeros without decimals.
  const std::string zero = "000000000000.00", none = "000000000000000";
  const auto text_line = [&](const std::string& words) {
    const Lines lines = books.TextFile(kAccumulated + words);
    EXPECT_EQ(lines.size(), 1u) << words;
    return lines.empty() ? Lines() : Cells(lines[0]);
  };

  const Lines classes =
      Runs({{"Ingresos", "Saldos Cuentas", "Cuenta", "Ingresos", zero, "4", "Ingresos", zero,
             "Total Ingresos ...", "-00000001720.55"},
            {"Gastos", "Saldos Cuentas", "Gastos", "Cuenta", zero, "5", zero, "Gastos", "Total Gastos ...",
             "000000000100.00"},
            {"Costo de Mercancia Vendida", "Saldos Cuentas", "Cuenta", "Costo de Mercancia Vendida", zero, "6",
             "Costos", zero, "Total Costo de Mercancia Vendida ...", "000000000300.00"},
            {"Costo de Producción", "Saldos Cuentas", "Cuenta", "Costos de Producción", zero, "7", "Producción",
             zero, "Total Costo de Produccion ...", "000000000030.00"},
            {"Otros Egresos", "Saldos Cuentas", "Cuenta", "Otros Egresos", zero, "8", "Otros", zero,
             "Total Otros Egresos ...", zero},
            {"-1290.55", "UTILIDAD EN EL EJERCICIO ..."}});
  EXPECT_EQ(text_line("--set GLO:NVL=1"), classes);

  const Lines against_budget =
      Runs({{"Ingresos", "-00000000020.00", none, "4210", "Intereses", zero, "Total Ingresos ...",
             "-00000001720.55", "-00000000002600"},
            {"Gastos", zero, "000000000000055", "5105", "000000000100.00", "Sueldos", "Total Gastos ...",
             "000000000100.00", "000000000000055"},
            {"Costo de Mercancia Vendida", "000000000300.00", "6135", "Mercancía", zero, none,
             "Total Costo de Mercancia Vendida ...", none, "000000000300.00"},
            {"Costo de Producción", zero, "7", "Materia", zero, none, none, "Total Costo de Produccion ...",
             "000000000030.00"},
            {"Otros Egresos", "-00000000007.00", "8105", "Multas", zero, none, none, "Total Otros Egresos ...",
             zero},
            {"-1290.55", "-00000000002545", "UTILIDAD EN EL EJERCICIO ..."}});
  EXPECT_EQ(text_line(kAgainstBudget + "--set GLO:NVL=3"), against_budget);
}

// Income counts credits as positive: 1000 - 10 + 530 = 1,520.00. The other expenses have debit
// nature but are turned round, from -7.00 to 7.00, and then subtracted: 1720.55 - 100 - 300 - 7 =
// 1313.55. The income total takes the amount once, although the printed lines repeat it at three
// levels.
TEST_F(Keyed, ValuesEachRowByNatureAndOtherExpensesTheOtherWayRound) {
  EXPECT_THAT(
      Body(kKeyed + "--set GLO:NVL=3"),
      ElementsAre("INGRESOS", "Cuenta|Saldos Cuentas|Ingresos", "4|Ingresos|1,520.00", "4|Ingresos|200.55",
                  "41|Operacionales|1,500.00", "41|Operacionales|200.55", "4135|Ventas|1,400.00",
                  "4135|Ventas|100.00", "4135|Ventas|200.55", "4210|Intereses|20.00",
                  "TOTAL INGRESOS >>>|1,720.55", "GASTOS", "Cuenta|Saldos Cuentas|Gastos", "5|Gastos|100.00",
                  "51|Administración|100.00", "5105|Sueldos|100.00", "TOTAL GASTOS >>>|100.00", "CMV",
                  "Cuenta|Saldos Cuentas|CMV", "6|Costos|300.00", "6135|Mercancía|300.00",
                  "TOTAL COSTO DE MERCANCIA VENDIDA >>>|300.00", "COSTOS DE PRODUCCION",
                  "Cuenta|Saldos Cuentas|Costos de Producción", "TOTAL COSTOS DE PRODUCCION >>>|0.00",
                  "OTROS EGRESOS", "Cuenta|Saldos Cuentas|Otros Egresos", "8|Otros|7.00", "8105|Multas|7.00",
                  "TOTAL OTROS EGRESOS >>>|7.00", "UTILIDAD EN EL EJERCICIO >>>>|1,313.55"));
}

TEST_F(Keyed, TotalIsTheGreatestOfPostingsWholeClassAndAnySummaryRowAndNeverNegative) {
  // 51 becomes 40 + 500 = 540, more than the 100.00 of account 5, and so sets the expense total. 6
  // falls to 300 - 999 = -699 and its total prints empty; the 300.00 of 6135 lies below level 2
  // and does not lift it.
  books.Execute(
      "UPDATE SAC SET DEBITOS = 500 WHERE CUENTA = '51'; UPDATE SAC SET CREDITOS = 999 WHERE CUENTA = '6'");
  EXPECT_THAT(Body(kKeyed + "--set GLO:NVL=2"),
              IsSupersetOf({"TOTAL INGRESOS >>>|1,720.55", "TOTAL GASTOS >>>|540.00",
                            "TOTAL COSTO DE MERCANCIA VENDIDA >>>"}));
}

TEST_F(Keyed, TextLineWritesItsResultWithoutIdleDecimals) {
  // The commas pin the whole cell, so a zero-padded amount would not match.
  for (const auto& [credits, result] : {std::pair{"1200.5", ",1200.5,"}, {"1200", ",1200,"}, {"0", ",0,"}}) {
    // Emptying SAC first keeps the credits of earlier passes out of the result.
    books.Execute(std::string("DELETE FROM SAC; INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, CREDITOS) VALUES "
                              "('01', '2024', '02', '4', ") +
                  credits + ")");
    EXPECT_THAT(books.TextFile(kKeyed + "--set GLO:NVL=1"),
                ElementsAre(HasSubstr(std::string(result) + "UTILIDAD")));
  }
}

TEST_F(Keyed, TextLineShowsPostingAccountsInTheGroupsOwnColumn) {
  const std::string zero = "000000000000.00";
  // An income account has its amount after the name and a zero before the code; for expenses it is
  // the other way round.
  const Lines income{"INGRESOS", "Saldos Cuentas", "Cuenta",          "Ingresos",           zero,
                     "4210",     "Intereses",      "000000000020.00", "TOTAL INGRESOS >>>", "000000001720.55"};
  const Lines expenses_start{"GASTOS",          "Saldos Cuentas", "Gastos", "Cuenta",
                             "000000000100.00", "5105",           zero,     "Sueldos"};
  const Lines end{"TOTAL OTROS EGRESOS >>>", "000000000007.00", "1313.55", "UTILIDAD EN EL EJERCICIO >>>>"};

  const Lines lines = books.TextFile(kKeyed + "--set GLO:NVL=3");
  ASSERT_EQ(lines.size(), 1u);
  const Lines cells = Cells(lines[0]);
  const Lines start = Runs({income, expenses_start});
  // The middle of the record is not compared. Both ends must fit in it, or the iterators below
  // would leave the vector.
  ASSERT_GE(cells.size(), start.size() + end.size());
  EXPECT_EQ(Lines(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(start.size())), start);
  EXPECT_EQ(Lines(cells.end() - static_cast<std::ptrdiff_t>(end.size()), cells.end()), end);
}

}  // namespace
}  // namespace talverin::test
