/*
 * Checks that an opening balance counts even when its key has no row in the first month of the
 * range. Taking openings from December alone would give 107.00 instead of 167.00, losing the
 * 60.00. Each test first pins the totals worked out from SAC to literal figures, then looks for
 * the same figures in a report.
 */
#include "tests/support/range_totals.h"
#include "tests/third_party/fixture.h"

namespace talverin::test::third_party {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// D'Luca also owed 60.00 in cost centre C from November, and the books carry nothing into December for a key
// that did not move: that key's first row of the range is January's.
class LateOpening : public testing::Test {
 protected:
  LateOpening() {
    // Runs after the books are loaded, and adds a balance without any posting in MCH.
    books.Execute(
        "INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, SALDOINICIAL, DEBITOS, CREDITOS)"
        " VALUES ('01', '2024', '01', '1305', 'T2', 'C', 60, 0, 10)");
  }

  // The condition is joined on with AND, so one that contains OR needs its own brackets.
  std::string Totals(const std::string& condition) const {
    return RangeTotals(books, "COMPANIA = '01' AND ANO || MES BETWEEN '202312' AND '202401' AND " + condition);
  }

  const Books books{kReceivables};
};

TEST_F(LateOpening, CountsInTheBalancesOverARange) {
  // The opening is 100 + 60; the 150.25 that opens January in cost centre A is December's closing
  // and is not added again.
  EXPECT_EQ(Totals("IDTERCERO = 'T2'"), "160.00|63.25|140.00|83.25");
  // T3's 7 stands in both months but counts once, and the lower bound T1 keeps out the row of
  // account 13, whose third party is empty.
  EXPECT_EQ(Totals("IDTERCERO BETWEEN 'T1' AND 'TZ'"), "167.00|1,063.25|1,040.00|190.25");
  EXPECT_THAT(books.Body("Vorb2:WinSACPRO --set GLO:TPINFORME=Sumario" + kRanges, "Saldo Final"),
              IsSupersetOf({"T2 D'Luca|" + Totals("IDTERCERO = 'T2'"),
                            "Total General ...|" + Totals("IDTERCERO BETWEEN 'T1' AND 'TZ'")}));
  EXPECT_THAT(books.Body("Vorb2:WinSACPRO" + kRanges, "Saldo Final"),
              IsSupersetOf({"T2 D'Luca|" + Totals("IDTERCERO = 'T2'"),
                            "1305 Clientes|" + Totals("IDTERCERO = 'T2' AND CUENTA = '1305'")}));
}

TEST_F(LateOpening, CountsInTheTotalOfTheBalancesPeriodByPeriod) {
  const std::string posting_accounts = "IDTERCERO >= 'T2' AND CUENTA IN ('1305', '4135')";
  EXPECT_EQ(Totals(posting_accounts), "167.00|63.25|140.00|90.25");
  // DESDE is given a second time, after the T1 in the ranges, and the expected total leaves T1
  // out.
  EXPECT_THAT(books.Body("Vorb2:RptSacProH_COPY" + kRanges + "--set GLO:DESDE=T2", "Saldo Final"),
              Contains("Total General :|" + Totals(posting_accounts)));
}

TEST_F(LateOpening, CountsInTheTotalOfTheAnnex) {
  // Credits are 30 + 10, without the 1,000.00 of account 4135. CUGH ties CXC to 1305 in company
  // 01, hence this condition for the annex.
  EXPECT_EQ(Totals("CUENTA = '1305'"), "167.00|1,063.25|40.00|1,190.25");
  EXPECT_THAT(books.Body("Vorb5:RptSacProH --set GLO:ANO=2023 --set GLO:MES=12 --set GLO:ANO1=2024"
                         " --set GLO:MES1=01 --arg CXC --arg 1",
                         "Cbte|Fecha"),
              Contains("Total General :|" + Totals("CUENTA = '1305'")));
}

}  // namespace
}  // namespace talverin::test::third_party
