/*
 * Prints a one-account trial balance to PDF and reads its text back with pdftotext.
 */
#include <gmock/gmock.h>

#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::ContainsRegex;

TEST(Pdf, TheTrialBalanceReadsBackWithItsAccents) {
  // The account has only a credit, so the line reads 0.00, 0.00, 1,300.10 and a balance of
  // (1,300.10), negative in parentheses.
  const Books books(R"(
    INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES ('01', '4', 'Ingresos del año', 'Suma');
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, CREDITOS) VALUES ('01', '2024', '02', '4', 1300.10);)");
  const Outcome run =
      books.RunRaw("Vorb2:WinRptSACP --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=1 --output b.pdf");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_THAT(Shell("pdftotext -layout b.pdf -", books.output()).out,
              ContainsRegex(R"(Período 2024 02.*4 +Ingresos del año +0.00 +0.00 +1,300.10 +\(1,300.10\))"));
}

}  // namespace
}  // namespace talverin::test
