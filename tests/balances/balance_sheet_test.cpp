/*
 * Checks the balance sheet and the report of balance rows against a small set of books. The sheet
 * carries the result of the period into an equity account, so its two totals match in size; the
 * rows report leaves the result accounts out of its list but counts their movements in its totals.
 * Some tests alter the books with SQL before running a report. Expected lines are cells joined by
 * bars, so the order and format of the amounts are checked along with their values.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "platform/runtime/text.h"
#include "tests/balances/shop.h"
#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string kFebruary = " --set GLO:ANO=2024 --set GLO:MES=02 ";
const std::string kSheet = "Vorb2:WinRptBalance" + kFebruary;
const std::string kRows = "Vorb2:WinRptB" + kFebruary;

class BalanceSheet : public testing::Test {
 protected:
  // Keeps the rows and totals and stops at the first signer's name. If nobody signs, the whole
  // body is returned.
  Lines UpToSignatures(const std::string& words) {
    const ReportRun run = books.Run(kSheet + words);
    EXPECT_EQ(run.status, 0) << run.errors;
    const Lines body = run.Body("Ref - Vorb2:RptBalance");
    return {body.begin(), std::find(body.begin(), body.end(), "Ana Rey")};
  }

  Books books{kShop};
};

// The profit of 200.25 is posted to 3605 and also raises 36 and 3. Equity thus goes from 500.00 to
// 700.25, and with liabilities of 300.00 equals the assets of 1,000.25. Account rows show a
// negative with a minus sign, the totals with parentheses.
TEST_F(BalanceSheet, CarriesAProfitIntoEquityAndIsSigned) {
  const ReportRun run = books.Run(kSheet + "--set GLO:NVL=3");
  ASSERT_EQ(run.pages.size(), 1u) << run.errors;
  EXPECT_THAT(
      run.pages[0],
      ElementsAre("Andina S.A.S.|900123456 - 7|Pagina 1 de 1", "Balance General|Fecha : 15.01.2025",
                  "Periodo : FEBRERO DE 2024|Hora : 14.05.09", StartsWith("Sistema - Talverin"),
                  "Ref - Vorb2:RptBalance", "1 Activo|1,000.25", "11 Disponible|1,000.25", "1105 Caja|1,000.25",
                  "2 Pasivo|-300.00", "3 Patrimonio|-700.25", "36 Resultados|-200.25", "3605 Utilidad|-200.25",
                  "ACTIVOS :|1,000.25", "PASIVO + PATRIMONIO :|(1,000.25)", "Ana Rey", "Cedula : 11",
                  "REPRESENTANTE LEGAL", "Luis Peña|Eva Mora", "Cedula : 22|Cedula : 33",
                  "Tarjeta Profesional : 44-T|Tarjeta Profesional : 55-T", "CONTADOR PUBLICO|REVISOR FISCAL",
                  "Hoja 1 de 1"));
}

// The loss of 50.00 is a debit in 3610, which brings equity from -500.00 to -450.00. With
// liabilities of -300.00 that makes the 750.00 of the assets.
TEST_F(BalanceSheet, ACostCentreThatMakesALossPostsItToTheDebitAccount) {
  EXPECT_THAT(UpToSignatures("--set GLO:NVL=3 --classify Ccosto=a..a"),
              testing::IsSupersetOf({"3 Patrimonio|-450.00", "3610 Pérdida|50.00", "ACTIVOS :|750.00",
                                     "PASIVO + PATRIMONIO :|(750.00)"}));
}

TEST_F(BalanceSheet, TheLevelsNumberDecidesWhichLengthsPrint) {
  // With the same LONGITUD on every level, a difference between the runs has to come from the
  // level's number. Account 119, of three digits, appears at level 5 and not at 3 or 4. Level 6 is
  // defined but prints no account.
  books.Execute("UPDATE NVL SET LONGITUD = 8; INSERT INTO NVL VALUES (6, 'Otro', 1, 8)");
  const std::pair<const char*, const char*> kCases[] = {{"1", "1 2 3"},
                                                        {"2", "1 11 2 3 36"},
                                                        {"3", "1 11 1105 2 3 36 3605"},
                                                        {"4", "1 11 1105 110505 2 3 36 3605"},
                                                        {"5", "1 11 1105 110505 11050501 119 2 3 36 3605"},
                                                        {"6", ""}};
  for (const auto& [level, expected] : kCases) {
    Lines codes;
    for (const std::string& line : UpToSignatures(std::string("--set GLO:NVL=") + level)) {
      if (std::isdigit(line[0])) codes.push_back(line.substr(0, line.find(' ')));
    }
    EXPECT_EQ(Join(codes, " "), expected) << "level " << level;
  }
}

// Books that keep liabilities negative compare the magnitudes, and each total keeps its sign. The assets are
// 1,000.25.
TEST_F(BalanceSheet, TotalsThatDifferOnlyInCentsPrintTheLarger) {
  // The larger amount replaces the smaller when the whole parts are equal. 1,000.75 and 1,000.25
  // both print as 1,000.75, but 999.90 stays beside 1,000.25: they are just 0.35 apart, yet the
  // whole parts are 999 and 1,000.
  const std::tuple<const char*, const char*, const char*> kCases[] = {
      {"1000.75", "ACTIVOS :|1,000.75", "PASIVO + PATRIMONIO :|1,000.75"},
      {"1001", "ACTIVOS :|1,000.25", "PASIVO + PATRIMONIO :|1,001.00"},
      {"-1000.75", "ACTIVOS :|1,000.75", "PASIVO + PATRIMONIO :|(1,000.75)"},
      {"-1000.10", "ACTIVOS :|1,000.25", "PASIVO + PATRIMONIO :|(1,000.25)"},
      {"-999.90", "ACTIVOS :|1,000.25", "PASIVO + PATRIMONIO :|(999.90)"}};
  for (const auto& [liabilities, assets, both] : kCases) {
    // Removing every code that sorts after '2' takes away equity and the result accounts too, so
    // the second total is exactly the amount under test.
    books.Execute(std::string("DELETE FROM SAC WHERE CUENTA > '2'; UPDATE SAC SET SALDOINICIAL = ") +
                  liabilities + " WHERE CUENTA = '2'");
    EXPECT_THAT(UpToSignatures("--set GLO:NVL=1"), testing::IsSupersetOf({"1 Activo|1,000.25", assets, both}))
        << liabilities;
  }
}

TEST_F(BalanceSheet, EveryPageCountsThePages) {
  // Adds 71 accounts, 1200 to 1270, enough to fill a second page. The first page must already show
  // the final count.
  books.Execute(R"(
    WITH RECURSIVE codes(code) AS (SELECT 1200 UNION ALL SELECT code + 1 FROM codes WHERE code < 1270)
    INSERT INTO CUE (COMPANIA, CUENTA) SELECT '01', code FROM codes;
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA) SELECT '01', '2024', '02', CUENTA FROM CUE WHERE CUENTA LIKE '12%')");
  EXPECT_THAT(books.Run(kSheet + "--set GLO:NVL=3").Starting("Andina"),
              ElementsAre(HasSubstr("Pagina 1 de 2"), HasSubstr("Pagina 2 de 2")));
}

TEST_F(BalanceSheet, TextFileHoldsTheLastAccountAndTheTotals) {
  // One line is expected for the whole report, not one for each account. A minus sign takes the
  // place of a leading zero, so positive and negative amounts have the same width.
  EXPECT_THAT(
      books.TextFile(kSheet + "--set GLO:NVL=3"),
      ElementsAre(
          "3605 Utilidad,-00000000700.25,-00000000200.25,3605 Utilidad,3605 Utilidad,-00000000200.25,"
          "3605 Utilidad,-00000000200.25,000000001000.25,ACTIVOS :,PASIVO + PATRIMONIO :,-00000001000.25,"
          "Ana Rey,Cedula : 11,REPRESENTANTE LEGAL,Luis Peña,Eva Mora,Cedula : 22,Cedula : 33,"
          "Tarjeta Profesional : 44-T,Tarjeta Profesional : 55-T,REVISOR FISCAL,CONTADOR PUBLICO,"));
}

TEST(BalanceSheetRows, ListsEachRowOutsideTheResultAndTotalsEveryMovement) {
  const ReportRun run = Books(kShop).Run(kRows + "--set GLO:NVL=2");
  EXPECT_THAT(run.Starting("Andina"), ElementsAre("Andina S.A.S.|900123456|Pagina 1"));
  // Account 1 prints as two rows, whose 750.00 and 250.25 add up to the 1,000.25 of account 11.
  // The rows of one digit move 250.25 and 50.00; the totals of 300.25 also hold the movements of
  // the result accounts that are not listed.
  EXPECT_THAT(run.Body("SALDO INICIAL|DEBITOS|CREDITOS|SALDO"),
              ElementsAre("1|Activo|800.00|0.00|50.00|750.00", "1|Activo|0.00|250.25|0.00|250.25",
                          "11|Disponible|800.00|250.25|50.00|1,000.25", "2|Pasivo|(300.00)|0.00|0.00|(300.00)",
                          "3|Patrimonio|(500.00)|0.00|0.00|(500.00)", "8|De orden|77.00|0.00|0.00|77.00",
                          "TOTALES >>>|300.25|300.25"));
}

// The sums in each line are those reached so far: zero in the first, 250.25 and 50.00 in the last.
// Both come from accounts too long to be printed at level 1.
TEST(BalanceSheetRows, TextLinesCarryTheSumsOfPostingAccountsBelowTheLevelToo) {
  const Lines lines = Books(kShop).TextFile(kRows + "--set GLO:NVL=1");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0],
            "1,Activo,000000000800.00,000000000000.00,000000000050.00,000000000750.00,TOTALES >>>,"
            "000000000000.00,000000000000.00,");
  EXPECT_THAT(lines[4], testing::EndsWith("TOTALES >>>,000000000250.25,000000000050.00,"));
}

}  // namespace
}  // namespace talverin::test
