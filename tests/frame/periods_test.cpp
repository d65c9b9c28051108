/*
 * Holds the period conditions to their exact text and, through EXPLAIN, to the way SQLite runs
 * them. One form compares year and month as columns, one joins them as the period indexes do, one
 * serves sums, and PeriodRangeFilter writes the range in a view's notation. The wording decides
 * which index is sought and whether rows need sorting, so a rewording that selects the same rows
 * can still fail here.
 */
#include "frame/periods.h"

#include <gmock/gmock.h>

#include "frame/dimensions.h"
#include "platform/runtime/failure.h"
#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(PeriodRanges, CompareTheYearAndThenTheMonthAndRefuseAnyOtherBound) {
  // A year with no month means the whole year: months run from 00 to 99, or from 202400 to 202499
  // once joined, which as text lie around the real months. Empty bounds are written as empty
  // texts, not dropped.
  const std::pair<Period, Period> ranges[] = {
      {{"2023", "12"}, {"2024", "01"}}, {{"2024", ""}, {"2024", ""}}, {{"", ""}, {"", ""}}};
  const char* compared[] = {"(SAC.ANO,SAC.MES) >= ('2023','12') AND (SAC.ANO,SAC.MES) <= ('2024','01')",
                            "SAC.ANO >= '2024' AND SAC.ANO <= '2024' AND SAC.MES >= '00' AND SAC.MES <= '99'",
                            "SAC.ANO >= '' AND SAC.ANO <= '' AND SAC.MES >= '' AND SAC.MES <= ''"};
  const char* joined[] = {"'202312' AND SAC.ANO || SAC.MES <= '202401'",
                          "'202400' AND SAC.ANO || SAC.MES <= '202499'", "'' AND SAC.ANO || SAC.MES <= ''"};
  for (std::size_t at = 0; at < std::size(ranges); ++at) {
    EXPECT_EQ(PeriodRangeCondition("SAC", ranges[at].first, ranges[at].second).text(), compared[at]);
    EXPECT_EQ(PeriodIndexRangeCondition("SAC", ranges[at].first, ranges[at].second).text(),
              std::string("SAC.ANO || SAC.MES >= ") + joined[at]);
  }
  // The flaws are a month of one digit, a year of two, a month without a year, and the letter O in
  // place of a zero. Each is tried as the first bound and as the last.
  for (const Period wrong : {Period{"2024", "2"}, Period{"24", "02"}, Period{"", "02"}, Period{"2O24", "02"}}) {
    EXPECT_THROW(PeriodRangeCondition("MCH", wrong, {"2024", "02"}), Failure) << wrong.year << wrong.month;
    EXPECT_THROW(PeriodIndexRangeCondition("SAC", {"2024", "02"}, wrong), Failure) << wrong.year << wrong.month;
    EXPECT_THROW(PeriodRangeFilter("CPC", {"2024", "02"}, wrong), Failure) << wrong.year << wrong.month;
  }
  EXPECT_EQ(PeriodRangeFilter("CPC", {"2023", "11"}, {"2024", ""}).text(),
            "CPC:ANO & CPC:MES >= '202311' AND CPC:ANO & CPC:MES <= '202499'");
}

TEST(PeriodRanges, AreReadThroughThePeriodIndexes) {
  const Books books;
  for (const std::string table : {"SAC", "MCH"}) {
    // SQLite seeks an index on an expression only where the query writes that same expression. The
    // <expr> in the expected plan is the joined year and month.
    const std::string range = PeriodIndexRangeCondition(table, {"2023", "12"}, {"2024", "01"}).text();
    EXPECT_THAT(books.Query("EXPLAIN QUERY PLAN SELECT * FROM " + table + " WHERE " + table +
                            ".COMPANIA = '01' AND " + range),
                Contains(HasSubstr("INDEX " + table + "PERIODO (COMPANIA=? AND <expr>>? AND <expr><?)")));
  }
}

// Every row passes the range's condition, so it must not join the year and the month for it. A sum, which keeps
// no order, seeks the months of one year as well.
TEST(PeriodRanges, SeekTheYearAndMonthAfterTheAccount) {
  const Books books;
  // From 2023-12 the range crosses a year and both conditions compare the pair. From 2024-02 it
  // stays within one year: the plain condition seeks the year alone, while the one for sums fixes
  // the year and seeks the month. The plan shows >= and <= as > and <.
  const struct {
    Sql (*condition)(std::string_view, Period, Period);
    Period first;
    const char* seek;
  } ranges[] = {
      {PeriodRangeCondition,
       {"2023", "12"},
       "(COMPANIA=? AND CUENTA=? AND (ANO,MES)>(?,?) AND (ANO,MES)<(?,?))"},
      {PeriodRangeCondition, {"2024", "02"}, "(COMPANIA=? AND CUENTA=? AND ANO>? AND ANO<?)"},
      {SummedPeriodRangeCondition,
       {"2023", "12"},
       "(COMPANIA=? AND CUENTA=? AND (ANO,MES)>(?,?) AND (ANO,MES)<(?,?))"},
      {SummedPeriodRangeCondition, {"2024", "02"}, "(COMPANIA=? AND CUENTA=? AND ANO=? AND MES>? AND MES<?)"}};
  for (const auto& [condition, first, seek] : ranges) {
    const std::string range = condition("SAC", first, {"2024", "03"}).text();
    EXPECT_THAT(
        books.Query("EXPLAIN QUERY PLAN SELECT SUM(SAC.SALDOINICIAL) FROM SAC WHERE SAC.COMPANIA = '01' "
                    "AND SAC.CUENTA = '4135' AND " +
                    range),
        Contains(testing::AllOf(HasSubstr("COVERING INDEX SAC"), HasSubstr(seek))))
        << range;
  }
}

// The sums by third party read SACTERCERO in the order it has them, the period and the order of posting after
// the third party and the account.
TEST(PeriodRanges, LeaveTheOrderOfAnIndexThatHoldsThemAfterOtherColumns) {
  const Books books;
  // One range crosses the year and the other does not, because the condition is written
  // differently for each. TEMP B-TREE is how a plan names SQLite's sorting step; without it the
  // rows leave the index already in order.
  for (const Period first : {Period{"2023", "12"}, Period{"2024", "02"}}) {
    const std::string range = PeriodRangeCondition("SAC", first, {"2024", "03"}).text();
    EXPECT_THAT(
        books.Query("EXPLAIN QUERY PLAN SELECT SAC.SALDOINICIAL FROM SAC WHERE SAC.COMPANIA = '01' AND " +
                    range +
                    " AND SAC.IDTERCERO >= '0' AND SAC.IDTERCERO <= 'A' ORDER BY SAC.IDTERCERO,"
                    "SAC.COMPANIA,SAC.CUENTA,SAC.ANO,SAC.MES,SAC.ROWID"),
        testing::AllOf(Contains(HasSubstr("INDEX SACTERCERO")),
                       testing::Not(Contains(HasSubstr("TEMP B-TREE")))))
        << range;
  }
}

// The sums of an account's range take each row's dimensions joined from SACRANGO, whose expression must be the
// same to the letter, or SQLite joins them again on every row.
TEST(PeriodRanges, SumAnAccountsRangeWithTheDimensionsThatSacrangoHoldsJoined) {
  const Books books;
  const std::string range = SummedPeriodRangeCondition("SAC", {"2023", "12"}, {"2024", "02"}).text();
  // Plain EXPLAIN lists the instructions of the program, where Concat would be the joining of
  // texts. INDEXED BY makes the query fail rather than take another index.
  const Lines program = books.Query("EXPLAIN SELECT COUNT(" + JoinedDimensions().text() +
                                    ") FROM SAC INDEXED BY SACRANGO WHERE SAC.COMPANIA = '01' AND "
                                    "SAC.CUENTA = '4135' AND " +
                                    range);
  EXPECT_THAT(program, Contains(HasSubstr("Column")));
  EXPECT_THAT(program, testing::Not(Contains(HasSubstr("Concat"))));
}

}  // namespace
}  // namespace talverin::test
