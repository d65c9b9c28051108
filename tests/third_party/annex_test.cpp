/*
 * Runs the report Vorb5:RptSacProH on small test books and compares its printed lines, text file
 * and error messages with literal expectations. The Annex fixture supplies the command and the
 * text that ends the page header; a test adds its arguments through Body, TextFile or
 * ExpectFailure. Several tests first change the books with SQL, so a statement must come before
 * the run it is meant to affect. Fields are joined by a bar, and ElementsAre fixes the order and
 * number of lines as well as their text.
 */
#include "tests/third_party/fixture.h"

namespace talverin::test::third_party {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class Annex : public ReportTest {
 protected:
  Annex() : ReportTest("Vorb5:RptSacProH --set GLO:ANO=2024 --set GLO:MES=01 ", "Cbte|Fecha") {}
};

TEST_F(Annex, LinesShowOneMonthAndTheTotalsCountTheOpeningBalanceOnce) {
  // Lower-case 'db' must still be read as a debit: the Obra line below prints 5.00 in the debit
  // column.
  books.Execute("UPDATE MCH SET TIPO = 'db' WHERE DETALLE = 'Obra'");
  // The account is printed per month, but the total takes its opening from the first month alone:
  // 107.00 + 1,063.25 - 30.00 = 1,140.25, where the debits are 50.25 + 1,000.00 + 13.00. Adding
  // January's opening of 157.25 as well would count December twice. The settings given here
  // replace the year and month already in the command.
  EXPECT_THAT(
      Body("--arg CXC --arg 1 --set GLO:ANO=2023 --set GLO:MES=12 --set GLO:ANO1=2024 --set GLO:MES1=01"),
      ElementsAre("1305 Clientes|107.00|50.25|0.00|157.25", "T2 D'Luca|100.00|50.25|0.00|150.25",
                  "FV|31.12.2023|9|F9|Venta|50.25|0.00", "T1 Niño|0.00|1,000.00|0.00|1,000.00",
                  "FV|02.01.2024|2|F2|Venta|1,000.00|0.00", "T2 D'Luca|150.25|13.00|30.00|133.25",
                  "RC|05.01.2024|1|R9|Abono|0.00|10.00", "NC|06.01.2024|1|R1|Rebaja|0.00|20.00",
                  "FV|07.01.2024|4|F4|Obra|5.00|0.00", "FV|08.01.2024|3|F3|Flete|8.00|0.00",
                  "Total General :|107.00|1,063.25|30.00|1,140.25"));
}

TEST_F(Annex, IncomeShowsEachThirdPartysShareUnlessTheTotalIsZero) {
  // The fifth figure is the third party's part of the account's closing balance: 900 of 1,000
  // gives 90.00 and 100 gives 10.00.
  EXPECT_THAT(
      Body("--arg ING --arg 3"),
      ElementsAre("4135 Ventas|0.00|0.00|1,000.00|(1,000.00)", "T1 Niño|0.00|0.00|900.00|(900.00)|90.00",
                  "FV|02.01.2024|2|F2|Ingreso|0.00|900.00", "T2 D'Luca|0.00|0.00|100.00|(100.00)|10.00",
                  "FV|08.01.2024|3|F3|Ingreso|0.00|100.00", "Total General :|0.00|0.00|1,000.00|(1,000.00)"));
  // Debits of 1,000 cancel the credits of 1,000, so the account closes at zero and there is
  // nothing to divide by. T1's line must then end after its closing balance, without a fifth
  // field.
  books.Execute("UPDATE SAC SET DEBITOS = 1000 WHERE CUENTA = '4135' AND IDTERCERO = 'T3'");
  EXPECT_THAT(Body("--arg ING --arg 3"), Contains("T1 Niño|0.00|0.00|900.00|(900.00)"));
}

TEST_F(Annex, AThirdPartyThatGoesOnUnderTheNextAccountHeadsItsLinesThereAgain) {
  // With T1's income movement gone, T2 is both the last third party under 1305 and the first under
  // 4135. A report that starts a heading just when the third party changes would leave T2's second
  // heading out. The 4135 line still shows 1,000.00, because balances come from SAC and not from
  // the deleted movement.
  books.Execute(
      "INSERT INTO CUGH VALUES ('01', 'MIX', '1305'), ('01', 'MIX', '4135');"
      "DELETE FROM MCH WHERE CUENTA = '4135' AND IDTERCERO = 'T1'");
  EXPECT_THAT(
      Body("--arg MIX --arg 1"),
      ElementsAre("1305 Clientes|157.25|1,013.00|30.00|1,140.25", "T1 Niño|0.00|1,000.00|0.00|1,000.00",
                  "FV|02.01.2024|2|F2|Venta|1,000.00|0.00", "T2 D'Luca|150.25|13.00|30.00|133.25",
                  "RC|05.01.2024|1|R9|Abono|0.00|10.00", "NC|06.01.2024|1|R1|Rebaja|0.00|20.00",
                  "FV|07.01.2024|4|F4|Obra|5.00|0.00", "FV|08.01.2024|3|F3|Flete|8.00|0.00",
                  "4135 Ventas|0.00|0.00|1,000.00|(1,000.00)", "T2 D'Luca|0.00|0.00|100.00|(100.00)",
                  "FV|08.01.2024|3|F3|Ingreso|0.00|100.00", "Total General :|157.25|1,013.00|1,030.00|140.25"));
}

TEST_F(Annex, TheTypeGivesTheHeaderAndAnEmptyLastPeriodIsTheFirst) {
  // An unknown type such as 5 has no title, so its second line starts directly with the date. No
  // last period is passed, and the third line must therefore repeat 2024 01 as the end of the
  // range.
  const std::pair<std::string, std::string> titles[] = {{"1", "Anexo de Cuentas por Cobrar|"},
                                                        {"2", "Anexo de Cuentas por Pagar|"},
                                                        {"3", "Anexo de Ingresos|"},
                                                        {"4", "Anexo de Egresos|"},
                                                        {"5", ""}};
  for (const auto& [type, title] : titles) {
    const Lines page = books.Run(command + "--arg ING --arg " + type).pages.at(0);
    EXPECT_THAT(
        Lines(page.begin(), page.begin() + 6),
        ElementsAre("Andina S.A.S.|900123456 - 7|Pagina 1", title + "Fecha : 15.01.2025",
                    StartsWith("Períodos 2024 01 a 2024 01|"), StartsWith("Sistema - Talverin|4135 Ventas|"),
                    "Ref - Vorb5:RptAnexo2",
                    "Saldo Inicial|Débitos|Créditos|Saldo Final" + std::string(type == "3" ? "|%" : "")));
  }
}

TEST_F(Annex, LinesNeedBothBalancesAndMovements) {
  // The quotes must stay part of the code being looked up. If they ended the SQL string, the
  // condition ''='' would hold for all rows and lines would be printed.
  EXPECT_THAT(Body("--arg \"ING' OR ''='\" --arg 1"), IsEmpty());
  // Without a balance T1 gets no heading and adds nothing to the sums, which fall to T2's 100.00,
  // while its movement is still listed.
  books.Execute("DELETE FROM SAC WHERE IDTERCERO = 'T1'");
  EXPECT_THAT(Body("--arg ING --arg 4"),
              ElementsAre("4135 Ventas|0.00|0.00|100.00|(100.00)", "FV|02.01.2024|2|F2|Ingreso|0.00|900.00",
                          "T2 D'Luca|0.00|0.00|100.00|(100.00)", "FV|08.01.2024|3|F3|Ingreso|0.00|100.00",
                          "Total General :|0.00|0.00|100.00|(100.00)"));
  books.Execute("DELETE FROM MCH");
  EXPECT_THAT(Body("--arg ING --arg 4"), IsEmpty());
}

TEST_F(Annex, TextFileHoldsTheLastLinesAndNoTotals) {
  // The file keeps the values of the last account, third party and movement. The 10 is T2's share,
  // 100 of 1,000, and the total's label is followed by a zero instead of the printed sums.
  EXPECT_THAT(books.TextFile(command + "--arg ING --arg 3"),
              ElementsAre("4135 Ventas," + Filed({-1000, 0, 0, 1000, 10, 0, 100, -100, 0}) +
                          "T2 D'Luca,FV,08.01.2024,3,F3,Ingreso," + Filed({0, 100, 0, 0, 0}) +
                          "Total General :," + Filed({0})));
}

TEST_F(Annex, FailuresAreTold) {
  // The damage adds up, and each new message shows what is read earlier: SAC is reported before
  // the missing MCH, and an empty VSV ends the run before SAC is touched. Reordering these steps
  // would hide the later cases.
  books.Execute("DROP TABLE MCH");
  ExpectFailure("no such table: MCH", "--arg ING");
  books.Execute("DROP TABLE SAC");
  ExpectFailure("no such table: SAC", "--arg ING");
  books.Execute("DELETE FROM VSV");
  ExpectFailure("No hay nada que imprimir", "--arg ING");
}

}  // namespace
}  // namespace talverin::test::third_party
