/*
 * Checks the journal book, which prints balances per account down to a chosen level, can add sums
 * per voucher type, and closes with totals and signatures. Account lines come from the balances in
 * SAC and voucher lines from MCH, so a test can change one without the other. Words builds the
 * command for February, and Unsigned drops the signature block for tests that are about figures.
 */
#include "platform/data/globals.h"
#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

class JournalBook : public JournalTest {
 protected:
  // kFebruary begins and ends with a space, so the procedure name and the added options stay
  // separate words.
  static std::string Words(const std::string& more) { return "Vorb2:WinRptLibroDiario" + kFebruary + more; }

  Lines Unsigned(const std::string& more) {
    Lines lines = Body(Words(more));
    // Cuts from the first signature line to the end. If that line is missing, find returns end()
    // and the empty erase leaves the lines as they are.
    lines.erase(std::find(lines.begin(), lines.end(), "Ana Rey"), lines.end());
    return lines;
  }
};

const std::string kDetailed = "--set GLO:NVL=4 --set GLO:TIP_INF=Detallado ";

TEST_F(JournalBook, GoesDownToTheLevelAndIsSigned) {
  // The totals add the top accounts alone: 1,200.50 + 20 = 1,220.50 on each side. Adding account
  // 11 as well would count its 1,200.50 twice. The opening balance of 7 takes no part.
  EXPECT_THAT(
      Body(Words("--set GLO:NVL=2 --set GLO:TIP_INF=Detallado")),
      ElementsAre("1|Activo|1,200.50|20.00", "11|Disponible|1,200.50|20.00", "4|Ingresos|20.00|1,200.50",
                  "Total :|1,220.50|1,220.50", "Ana Rey", "Cedula : 11", "REPRESENTANTE LEGAL",
                  "Luis Peña|Eva Mora", "Cedula : 22|Cedula : 33",
                  "Tarjeta Profesional : 44-T|Tarjeta Profesional : 55-T", "CONTADOR PUBLICO|REVISOR FISCAL"));
}

TEST_F(JournalBook, DetailSumsEachVoucherTypeAndDropsOnlyALastOneOfZeros) {
  // ZZ has no row in CBT and so prints without a name. Under 110505 it is last but holds -5, shown
  // as (5.00), and stays. Under 413505 it is last with zero and goes, while the zero AA stays
  // because others follow. The account line keeps its 1,200.50, since SAC is untouched.
  books.Execute(R"(
    INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, COMPROBANTE, TIPO, VALOR) VALUES
      ('01', '2024', '02', '110505', 'ZZ', 'DB', -5), ('01', '2024', '02', '413505', 'ZZ', 'DB', 0),
      ('01', '2024', '02', '413505', 'AA', 'DB', 0))");
  EXPECT_THAT(
      Unsigned(kDetailed),
      ElementsAre("1|Activo|1,200.50|20.00", "11|Disponible|1,200.50|20.00", "110505|Caja|1,200.50|20.00",
                  "CE|Egreso|0.00|20.00", "FV|Factura|1,200.50|0.00", "ZZ|(5.00)|0.00",
                  "4|Ingresos|20.00|1,200.50", "413505|Ventas|20.00|1,200.50", "AA|0.00|0.00",
                  "CE|Egreso|20.00|0.00", "FV|Factura|0.00|1,200.50", "Total :|1,220.50|1,220.50"));
}

TEST_F(JournalBook, ClassificationRestrictsBalancesAndLines) {
  // The lower-case b must match cost centre B. Account 4 has balances in A alone and disappears,
  // and the totals stay apart at 0.00 and 20.00.
  EXPECT_THAT(Unsigned(kDetailed + "--classify Ccosto=b..b"),
              ElementsAre("1|Activo|0.00|20.00", "11|Disponible|0.00|20.00", "110505|Caja|0.00|20.00",
                          "CE|Egreso|0.00|20.00", "Total :|0.00|20.00"));
}

TEST_F(JournalBook, TotalsThatDifferInCentsBothTakeTheLarger) {
  // Credits become 1,200.90 + 20 = 1,220.90 against debits of 1,220.50. The gap of 0.40 is
  // levelled to the larger sum, unlike the 20.00 of the test above.
  books.Execute("UPDATE SAC SET CREDITOS = 1200.90 WHERE CUENTA = '4'");
  EXPECT_EQ(Unsigned("--set GLO:NVL=1").back(), "Total :|1,220.90|1,220.90");
}

TEST_F(JournalBook, OnlyACapitalNRemovesTheCompanyLine) {
  // A lambda, so that each call runs the report again and sees the current VSV value.
  const auto first_line = [&] { return books.Run(Words("--set GLO:NVL=1")).pages.at(0).at(0); };
  books.Execute("INSERT INTO VSV (IDVARIABLE, DATO) VALUES ('Vorb2:RptLibDiaLogo', 'n')");
  EXPECT_EQ(first_line(), "Andina S.A.S.|900123456|Pagina 1");
  books.Execute("UPDATE VSV SET DATO = 'N'");
  EXPECT_EQ(first_line(), "Pagina 1");
}

TEST_F(JournalBook, TextFileHoldsTheLastValuesInOneLine) {
  // The pieces recur because the line repeats the figures of the last account, 413505, in several
  // places. After them come its last voucher type and the totals.
  const std::string name = "413505  Ventas,", debit = "000000000020.00,", credit = "000000001200.50,";
  EXPECT_THAT(
      books.TextFile(Words(kDetailed)),
      ElementsAre(name + debit + credit + debit + credit + name + name + debit + credit + credit + name +
                  debit +
                  "FV,Factura,000000000000.00,000000001200.50,000000001220.50,000000001220.50,Total :,Ana Rey,"
                  "Cedula : 11,REPRESENTANTE LEGAL,Luis Peña,Eva Mora,Cedula : 22,Cedula : 33,"
                  "Tarjeta Profesional : 44-T,Tarjeta Profesional : 55-T,REVISOR FISCAL,CONTADOR PUBLICO,"));
}

TEST_F(JournalBook, FailuresAreTold) {
  EXPECT_THAT(Refusal(Words("--set GLO:NVL=9")),
              HasSubstr("Error en Nivel de Cuenta: Nivel de Cuenta no Definido"));
  books.Execute("DROP TABLE MCH");
  // The detailed form is needed to reach the dropped table, as the voucher sums are read from MCH.
  EXPECT_THAT(Refusal(Words(kDetailed)), HasSubstr("  no such table"));
}

TEST_F(JournalBook, WindowLeavesTheLevelOutOfTheCount) {
  Play(Vorb2_WinRptLibroDiario, {Press("?CallLookup"), Choose("2024|02"), Type("?glo:nvl", "3"),
                                 Press("?Button2"), ExpectReport("Vorb2:RptLibroDiario")});
  // Both statements share this condition. Level 3 stands for accounts of up to 4 characters, so
  // the list would give 1, 11 and 4, while the count also takes in 110505 and 413505 and comes to
  // 5.
  const std::string rows = "FROM SAC WHERE SAC.COMPANIA = '01' AND SAC.ANO = '2024' AND SAC.MES = '02'";
  EXPECT_EQ(glo.SQL.text(),
            "SELECT DISTINCT SAC.CUENTA " + rows + " AND LEN(SAC.CUENTA) <= '4' ORDER BY SAC.CUENTA");
  EXPECT_EQ(glo.COUNTSQL.text(), "SELECT COUNT(DISTINCT SAC.CUENTA) " + rows);
}

}  // namespace
}  // namespace talverin::test
