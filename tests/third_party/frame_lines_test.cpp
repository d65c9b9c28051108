/*
 * Runs four report commands to a MetaFile destination and checks that the index written beside the
 * output name, hoja.wsy, opens with the frame line expected for that report.
 */
#include "tests/third_party/fixture.h"

namespace talverin::test::third_party {
namespace {

TEST(ThirdPartyPageImages, EachIndexStartsWithItsReportsFrameLine) {
  const char* listing = "#REPORT,AT(260,1521,7844,9115),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,375)";
  const std::pair<std::string, const char*> cases[] = {
      {"Vorb2:WinSACPRO" + kRanges, listing},
      {"Vorb2:winclaSACPRO", "#REPORT,AT(271,1229,7938,9052),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,250)"},
      {"Vorb2:RptSacProH_COPY" + kRanges, listing},
      {"Vorb5:RptSacProH --set GLO:ANO=2024 --set GLO:MES=01 --arg CXC --arg 1", listing}};
  for (const auto& [words, frame_line] : cases) {
    // Built anew in each pass, so every command starts from the same rows.
    const Books books{kReceivables};
    const Outcome run = books.RunRaw(words + " --destination MetaFile --output hoja");
    EXPECT_EQ(run.status, 0) << run.errors;
    // Only the beginning is compared; whatever follows the frame line is free to change.
    EXPECT_THAT(FileContents(books.output() / "hoja.wsy"), testing::StartsWith(frame_line)) << words;
  }
}

}  // namespace
}  // namespace talverin::test::third_party
