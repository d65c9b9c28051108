/*
 * Runs each balance report to a metafile and checks the index written beside the pages, which must
 * give that report's own frame and detail height.
 */
#include <gmock/gmock.h>

#include "tests/balances/shop.h"
#include "tests/support/books.h"

namespace talverin::test {
namespace {

TEST(BalancePageIndex, OpensWithTheReportsOwnFrameLine) {
  const struct {
    std::string procedure, frame, detail;
  } kCases[] = {{"Vorb2:WinRptSACP", "292,1250,7823,9156", "198"},
                {"Vorb2:WinRptMAYOR", "177,1448,8021,9292", "2688"},
                {"Vorb2:RptSACM_COPIA", "271,1240,7823,9177", "260"},
                {"Vorb2:WinRptBalance", "271,1063,7823,9177", "2990"},
                {"Vorb2:WinRptB", "271,1240,7938,9177", "208"}};
  const Books books(kShop);
  for (const auto& [procedure, frame, detail] : kCases) {
    const Outcome run = books.RunRaw(
        procedure +
        " --set GLO:ANO=2024 --set GLO:MES=02 --set GLO:NVL=2 --destination MetaFile --output hoja");
    // The whole file is compared, so the one page listed after the frame line must also be the
    // last entry.
    EXPECT_EQ(
        FileContents(books.output() / "hoja.wsy"),
        "#REPORT,AT(" + frame + "),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,," + detail + ")\nhoja001.wmf\n")
        << procedure << run.errors;
  }
}

}  // namespace
}  // namespace talverin::test
