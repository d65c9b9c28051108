/*
 * Checks, for companies 01 and 02 of the sample books, that the result on the last page of four
 * statements agrees with the class balances read straight from the tables. ClassesOf queries the
 * expected amounts; ResultOf runs a report and reads the amount back from its last page. The
 * tables are debit-positive, so a profit is negative there and in two of the statements, but
 * positive in the other two.
 */
#include "platform/runtime/text.h"
#include "tests/income/small_books.h"

namespace talverin::test {
namespace {

const std::string kParameters = kFebruary + "--set GLO:NVL=5 --set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=02 ";

class SampleIncome : public testing::Test {
 protected:
  // What the balance sheet posts, debit-positive.
  Amount ClassesOf(const std::string& company, const std::string& groups) {
    // Summing one-character accounts alone keeps rows of their subaccounts from being added on
    // top.
    return PrintedAmount(
        books.Query("SELECT printf('%.2f', SUM(SALDOINICIAL + DEBITOS - CREDITOS)) FROM SAC JOIN CUE USING "
                    "(COMPANIA, CUENTA)"
                    " WHERE ANO = '2024' AND MES = '02' AND LENGTH(CUENTA) = 1 AND COMPANIA = '" +
                    company + "' AND PYG IN (" + groups + ")")[0]);
  }

  Amount ResultOf(const std::string& words, const std::string& company) {
    const ReportRun run = books.Run(words, company);
    EXPECT_EQ(run.status, 0) << run.errors;
    const Lines& page = run.pages.at(run.pages.size() - 1);
    return PrintedAmount(Split(page.at(page.size() - 2), '|').at(1));
  }

  Books books = Books::Sample();
};

TEST_F(SampleIncome, EveryStatementReachesTheResultOfTheClassesInItsOwnSign) {
  for (const std::string company : {"01", "02"}) {
    SCOPED_TRACE(company);
    const Amount usual = ClassesOf(company, "'IN','GA','CM','CT'"), other = ClassesOf(company, "'OT'");
    ASSERT_EQ(other.IsPositive(), company == "02");
    EXPECT_EQ(ResultOf("Vorb2:WinPyG" + kParameters, company), usual + other);
    // The range opens in November 2023, yet the expected amount is February's balance: earlier
    // months must not pile up.
    EXPECT_EQ(ResultOf("Vorb2:WinPyGacum" + kParameters + "--set GLO:ANO=2023 --set GLO:MES=11", company),
              usual + other);
    // By nature the other expenses are negative: one statement takes their total as zero, the other as a gain.
    EXPECT_EQ(ResultOf("Vorb2:RptPYG_COPY" + kParameters, company), -usual);
    EXPECT_EQ(ResultOf("Vorb2:RptPYG_COPY" + kParameters + "--set GLO:NVL=1", company), -usual);
    EXPECT_EQ(ResultOf("Vorb2:WinRptSlcPyG" + kParameters, company), other - usual);
  }
}

}  // namespace
}  // namespace talverin::test
