/*
 * Checks the ledger with four amount columns and the one with six, each as a printed page and as a
 * text file. The four-column tests use the sales books and share one line of totals, which the
 * summary and the detailed form must both reach. The six-column tests use books defined below, in
 * which a bank account is overdrawn, so that opening and closing balances fall on different sides.
 */
#include <gmock/gmock.h>

#include "tests/balances/sales.h"
#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

const std::string kFebruary = " --set GLO:ANO=2024 --set GLO:MES=02 ";
const std::string kLedger = "Vorb2:WinRptMAYOR" + kFebruary;
const std::string kSixColumns = "Vorb2:RptSACM_COPIA" + kFebruary;

// Opening plus debits less credits gives the closing amount: 0.40 + 1,320.40 - 1,320.10 = 0.70.
constexpr const char* kTotals = "TOTALES :|0.40|1,320.40|1,320.10|0.70";

TEST(LedgerAndBalances, SummaryKeepsZerosTotalsFourColumnsAndIsSigned) {
  const ReportRun run = Books(kSales).Run(kLedger + "--set GLO:NVL=1");
  ASSERT_EQ(run.pages.size(), 1u) << run.errors;
  EXPECT_THAT(
      run.pages[0],
      ElementsAre("Andina S.A.S.|900123456-7|Pagina 1", "Mayor y Balances|Fecha : 15.01.2025",
                  "Período 2024 02|Hora : 14.05.09", HasSubstr("Fecha : Febrero de 2024"),
                  "Ref - Vorb2:RptSACM", "Movimiento", "Cuenta|Nombre|Saldo Inicial|Debitos|Creditos|Saldo",
                  "1|Activo|50.00|1,300.10|20.00|1,330.10", "4|Ingresos|(50.00)|20.00|1,300.10|(1,330.10)",
                  "5|Gastos|0.40|0.30|0.00|0.70", kTotals, "Ana Rey", "Cedula : 11", "REPRESENTANTE LEGAL",
                  "Luis Peña|Eva Mora", "Cedula : 22|Cedula : 33",
                  "Tarjeta Profesional : 44-T|Tarjeta Profesional : 55-T", "CONTADOR PUBLICO|REVISOR FISCAL",
                  "Hoja 1 de 1"));
}

TEST(LedgerAndBalances, DetailedHasTheSameTotalsAndItsOwnDepartmentCaption) {
  const Books books(kSales);
  // All balances and movements are put in department D1, so choosing D1..D1 excludes nothing and
  // the totals stay those of the summary. The row in DTS supplies the name beside the code in the
  // caption.
  books.Execute(
      "UPDATE SAC SET DPTO = 'D1'; UPDATE MCH SET DPTO = 'D1'; INSERT INTO DTS VALUES ('Depto', 'D1', "
      "'Ventas')");
  const ReportRun run =
      books.Run(kLedger + "--set GLO:NVL=5 --set GLO:TIP_INF=Detallado --classify Depto=D1..D1");
  EXPECT_THAT(run.Body("Saldo Inicial"),
              IsSupersetOf({"Depto : D1|Ventas", kSale, kProjectSale,
                            "130505|T2 D'Luca|0.00|0.00|20.00|(20.00)", kPayment, kTotals}));
}

TEST(LedgerAndBalances, TextLineEndsWithTheTotalsAndThoseWhoSign) {
  // A single line is expected, so the totals and signers close the same line that holds the
  // account.
  EXPECT_THAT(Books(kSales).TextFile(kLedger + "--set GLO:NVL=1"),
              ElementsAre(EndsWith(
                  ",Tercero :,,TOTALES :,000000000000.40,000000001320.40,000000001320.10,000000000000.70,"
                  "Ana Rey,Cedula : 11,REPRESENTANTE LEGAL,Luis Peña,Eva Mora,Cedula : 22,Cedula : 33,"
                  "Tarjeta Profesional : 44-T,Tarjeta Profesional : 55-T,REVISOR FISCAL,CONTADOR PUBLICO,")));
}

// Account 119999 has a balance but no row in CUE. The last two balances, one of January and one of
// company 02, must not reach a report for February of company 01.
constexpr const char* kOverdraft = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA) VALUES
    ('01', '1', 'Activo'), ('01', '1110', 'Bancos'), ('01', '111005', 'Nacional'), ('01', '2', 'Pasivo');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2024', '02', '2', -100, 300, 50), ('01', '2024', '02', '1', 100, 50, 300),
    ('01', '2024', '02', '1110', 100, 50, 300), ('01', '2024', '02', '111005', 100, 50, 300),
    ('01', '2024', '02', '119999', 0, 1, 0), ('01', '2024', '01', '1', 0, 9, 0), ('02', '2024', '02', '1', 9, 9, 9);
)";

// A balance goes in the first or second column of its pair by its sign. Account 1 closes at 100 +
// 50 - 300 = -150, in the second, and account 2 at -100 + 300 - 50 = 150, in the first. The sums
// add accounts 1 and 2 alone: debits are 50 + 300 = 350, without 1110, which is already within 1,
// or the 1.00 of 119999.
TEST(SixColumnLedger, SplitsBalancesBySignAndSumsTheClasses) {
  const ReportRun run = Books(kOverdraft).Run(kSixColumns + "--set GLO:NVL=3");
  EXPECT_THAT(
      run.Body("Débitos|Créditos"),
      ElementsAre("1|Activo|100.00|0.00|50.00|300.00|0.00|-150.00",
                  "1110|Bancos|100.00|0.00|50.00|300.00|0.00|-150.00", "119999|0.00|0.00|1.00|0.00|1.00|0.00",
                  "2|Pasivo|0.00|-100.00|300.00|50.00|150.00|0.00",
                  "SUMAS IGUALES|>>>|100.00|-100.00|350.00|350.00|150.00|-150.00"));
}

TEST(SixColumnLedger, WritesATextLineForEachPrintedRow) {
  // The first line carries the sums as they stand at account 1, so the opening pair is 100.00 and
  // 0.00, before account 2 adds its -100.00. Account 119999 gets a line even at level 1.
  EXPECT_THAT(
      Books(kOverdraft).TextFile(kSixColumns + "--set GLO:NVL=1"),
      ElementsAre("000000000300.00,1,Activo,000000000100.00,000000000000.00,000000000050.00,000000000000.00,"
                  "-00000000150.00,-00000000150.00,000000000000.00,000000000300.00,000000000050.00,"
                  "SUMAS IGUALES  >>>,000000000100.00,000000000000.00,",
                  HasSubstr(",119999,,"), HasSubstr(",2,Pasivo,")));
}

}  // namespace
}  // namespace talverin::test
