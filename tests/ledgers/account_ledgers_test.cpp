/*
 * Checks two account ledgers over the small books: the accumulated one, which splits accounts by a
 * flagged dimension, and the one by third party, which lists movements under the balances. A test
 * alters the tables first where it needs an odd case, then runs the report and compares whole
 * lines, so the expected amounts depend on the fixture's rows.
 */
#include "tests/ledgers/small_books.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

using AccumulatedLedger = SmallBooks;
const std::string kAccumulated = "Vorb2:WinRptAuxAcum" + kFebruary;

TEST_F(AccumulatedLedger, GroupsEachPostingAccountByItsLastFlaggedDimension) {
  // The closing balance is opening plus debits less credits: 150.00 + 900.10 - 20.00 = 1,030.10.
  // The general total takes posting accounts alone, 900.10 + 20.00 = 920.10 on either side; adding
  // accounts 1 and 4 would double it.
  EXPECT_THAT(
      Body(kAccumulated + " --set GLO:TPINFORME=Detallado"),
      ElementsAre("1|Activo|150.00|900.10|20.00|1,030.10", "1305|Clientes|150.00|900.10|20.00|1,030.10",
                  "800 - 2 Luca|0.00|0.00|20.00|(20.00)", "NC|01|N1|Nota|0.00|20.00",
                  "900 - 1 Niño|150.00|900.10|0.00|1,050.10", "FV|02|F2|Venta|600.10|0.00",
                  "FV|03|F3|Obra|300.00|0.00", "TOTAL|Clientes|150.00|900.10|20.00|1,030.10",
                  "4|Ingresos|(150.00)|20.00|900.10|(1,030.10)", "4135|Ventas|(150.00)|20.00|900.10|(1,030.10)",
                  "A Norte|(150.00)|0.00|900.10|(1,050.10)", "B Sur|0.00|20.00|0.00|20.00",
                  "TOTAL|Ventas|(150.00)|20.00|900.10|(1,030.10)", "Total General :|920.10|920.10"));
}

TEST_F(AccumulatedLedger, AClassificationNarrowsTheTotalButNotTheAccountLine) {
  books.Execute("UPDATE CUI SET AGRUPA = 0");
  // The account line stays whole, while TOTAL counts the row with Ccosto B alone, found although
  // the range is written in lower case: 0.00 - 20.00 = (20.00).
  EXPECT_THAT(
      Body(kAccumulated + kCustomers + " --classify Ccosto=b..b"),
      ElementsAre("1305|Clientes|150.00|900.10|20.00|1,030.10", "TOTAL|Clientes|0.00|0.00|20.00|(20.00)"));
}

TEST_F(AccumulatedLedger, CentsAloneCountAsZeroAndABlankThirdPartyHasNoName) {
  // Each row gets 0.1 on either side, and the account's three rows add to 0.30, which still counts
  // as nothing unless IMPRIMECEROS is set. Blank NITs give the blank third party something to
  // match, and the line must stay without a name all the same.
  books.Execute(
      "UPDATE SAC SET SALDOINICIAL = 0, DEBITOS = 0.1, CREDITOS = 0.1, IDTERCERO = ''; UPDATE PRO SET NIT = "
      "''");
  EXPECT_THAT(Body(kAccumulated), IsEmpty());
  EXPECT_THAT(Body(kAccumulated + kCustomers + " --set GLO:IMPRIMECEROS=1"),
              ElementsAre("1305|Clientes|0.00|0.30|0.30|0.00", "0.00|0.30|0.30|0.00"));
}

TEST_F(AccumulatedLedger, TextFileHasEveryLineAndThenTheClosingOne) {
  // One row is left for the account, so the total repeats it: 150.00 + 600.10 = 750.10. The
  // lower-case type must still be read as a debit.
  books.Execute("DELETE FROM SAC WHERE IDTERCERO = '800' OR PROYECTO = 'P1'; UPDATE MCH SET TIPO = 'db'");
  EXPECT_THAT(
      ShortTextFile(books, kAccumulated + kCustomers + " --set GLO:TPINFORME=Detallado"),
      ElementsAre("1305  Clientes,150.00,600.10,0.00,750.10", "900 - 1 Niño,150.00,600.10,0.00,750.10",
                  "FV,02,F2,Venta,600.10,0.00", "Clientes,150.00,600.10,0.00,750.10",
                  "150.00,1305  Clientes,600.10,0.00,750.10,150.00,600.10,0.00,750.10,,600.10,0.00,Venta,"
                  "FV,02,F2,TOTAL,Clientes,750.10,600.10,0.00,150.00,0.00,Total General :,0.00"));
}

using ThirdPartyLedger = SmallBooks;
const std::string kByThirdParty = "Vorb2:RptAuxCOPY" + kFebruary;

TEST_F(ThirdPartyLedger, ListsEveryAccountWholeAndTotalsThePostingOnes) {
  EXPECT_THAT(Body(kByThirdParty),
              ElementsAre("1|Activo|1", "150.00|900.10|20.00|1,030.10", "1305|Clientes|1305",
                          "150.00|900.10|20.00|1,030.10", kMovementsOfCustomers, kMovementCaptions,
                          "FV|H2|F2|Venta|600.10|0.00", "FV|F3|Obra|300.00|0.00", "NC|N1|77|Nota|0.00|20.00",
                          "4|Ingresos|4", "(150.00)|20.00|900.10|(1,030.10)", "4135|Ventas|4135",
                          "(150.00)|20.00|900.10|(1,030.10)", "Total General :|920.10|920.10"));
}

TEST_F(ThirdPartyLedger, ClassifiedHasALineForEachThirdPartyAndEachMovementOnce) {
  // The two rows of T1, of 600.10 and 300.00, merge into a line of 900.10, and their movements
  // must not come out once for each row.
  EXPECT_THAT(Body(kByThirdParty + " --classify Ccosto=A..A"),
              ElementsAre("Ccosto : A|Norte", "1305|Clientes|1305", "T1|Niño|150.00|900.10|0.00|1,050.10",
                          kMovementsOfCustomers, kMovementCaptions, "FV|H2|F2|Venta|600.10|0.00",
                          "FV|F3|Obra|300.00|0.00", "4135|Ventas|4135", "(150.00)|0.00|900.10|(1,050.10)",
                          "Total General :|900.10|900.10"));
}

TEST_F(ThirdPartyLedger, SumsTheRowsThatItListsWhenCodesAreInLowerCase) {
  books.Execute("UPDATE SAC SET CCOSTO = 'a' WHERE CCOSTO = 'A'");
  EXPECT_THAT(Body(kByThirdParty + " --classify Ccosto=a..a"), Contains("T1|Niño|150.00|900.10|0.00|1,050.10"));
}

TEST_F(ThirdPartyLedger, AnAccountTakesItsClassificationHeadingToItsNewPage) {
  const ReportRun run =
      books.Run(kByThirdParty + kCustomers + " --classify Ccosto=A..B --set GLO:SALTORPMTO=1");
  ASSERT_EQ(run.pages.size(), 2u) << run.errors;
  EXPECT_THAT(run.pages[0], Contains("Ccosto : B|Sur"));
  EXPECT_THAT(run.pages[1], IsSupersetOf({"Ccosto : A|Norte", "1305|Clientes|1305"}));
}

TEST_F(ThirdPartyLedger, TextFileHoldsTheLastValues) {
  // One record holds what each field had at the end, here the Obra movement; its header has no
  // document, hence the gap after FV. Amounts are written without thousands separators.
  EXPECT_THAT(
      ShortTextFile(books, kByThirdParty + kCustomers + " --classify Ccosto=A..A"),
      ElementsAre("150.00,900.10,0.00,1050.10,T1  Niño,Movimientos de la Cuenta,1305  Clientes,Cbte,Fecha,"
                  "Docto.,Ref1.,Detalle,Débitos,Créditos,Cheque,FV,,F3,Obra,,300.00,0.00,TOTAL,Clientes,"
                  "Total Debitos,Total Creditos,900.10,0.00,900.10,0.00,Total General :"));
}

}  // namespace
}  // namespace talverin::test
