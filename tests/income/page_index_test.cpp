#include "tests/income/small_books.h"

namespace talverin::test {
namespace {

using IncomePageIndex = IncomeTest;

TEST_F(IncomePageIndex, OpensWithTheReportsOwnFrameLine) {
  const struct {
    std::string report, frame_line;
  } cases[] = {
      {"Vorb2:RptPYGc", "#REPORT,AT(313,1552,9823,6563),PAPER(PAPER:LETTER)#DETAIL,AT(,,9844,250)"},
      {"Vorb2:RptPYGacum", "#REPORT,AT(313,1719,7677,8333),PAPER()#DETAIL,AT(,,,198)"},
      {"Vorb2:RptPYGacumc", "#REPORT,AT(313,1740,9688,6490),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)"},
      {"Vorb2:RptPYG", "#REPORT,AT(313,1552,7677,8948),PAPER()#DETAIL,AT(,,7625,250)"},
      {"Vorb2:RptPYGRc", "#REPORT,AT(313,1354,9688,6833),PAPER(PAPER:LETTER)#DETAIL,AT(,,,260)"},
      {"Vorb2:RptPYGR", "#REPORT,AT(313,1552,7677,8500),PAPER()#DETAIL,AT(,,,417)"},
      {"Vorb2:RptPYG_COPY", "#REPORT,AT(313,1552,7677,8500),PAPER()#DETAIL,AT(,,,198)"},
      {"Vorb2:RptPyGRefMES",
       "#REPORT,AT(313,1313,7677,8542),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(-177,,7844,208)"},
      {"Vorb2:RptPyGRefMESc",
       "#REPORT,AT(313,1292,9677,6698),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,10,9844,208)"},
  };
  for (const auto& [report, frame_line] : cases) {
    const Outcome run = books.RunRaw(report + kFebruary +
                                     "--set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=02 --set GLO:NVL=1 "
                                     "--destination MetaFile --output hoja");
    EXPECT_EQ(run.status, 0) << report << run.errors;
    EXPECT_EQ(FileContents(books.output() / "hoja.wsy"), frame_line + "\nhoja001.wmf\n") << report;
  }
}

}  // namespace
}  // namespace talverin::test
