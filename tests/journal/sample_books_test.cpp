#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

struct Member {
  std::string words;
  std::string total;  ///< How the line of its general total starts.
};

const Member kMembers[] = {
    {"Vorb2:WinRptDiario" + kFebruary, "TOTALES GENERALES"},
    {"Vorb2:WinRptMCH --set GLO:ANO_INCIAL=2024 --set GLO:MES_INICIAL=02 --set GLO:ANO_FINAL=2024 --set "
     "GLO:MES_FINAL=02 --classify Ccosto=..Z",
     "Total General ..."},
    {"Vorb2:WinRptMCHCBT" + kAllOfFebruary, "Total General ..."},
    {"Vorb2:RptMCHCBTn" + kAllOfFebruary, "Total General ..."},
    {"Vorb2:WinRptMCHCBT Vorb2:RptMCHCBT_COPY" + kAllOfFebruary, "Totales ..."},
    {"Vorb2:WinRptLibroDiario" + kFebruary + "--set GLO:NVL=5", "Total :"},
};

std::string AmountsOfLast(const ReportRun& run, const std::string& caption) {
  const Lines lines = run.Starting(caption);
  return lines.empty() ? run.errors : lines.back().substr(caption.size());
}

TEST(SampleBooks, EveryListingOfAMonthAgreesWithTheTrialBalance) {
  const Books books = Books::Sample();
  for (const char* company : {"01", "02"}) {
    const std::string expected =
        AmountsOfLast(books.Run("Vorb2:WinRptSACP" + kFebruary + "--set GLO:NVL=1", company), "TOTALES ...");
    ASSERT_THAT(expected, testing::MatchesRegex(R"((\|[1-9][0-9,]+\.[0-9]{2}){2})"));
    for (const Member& member : kMembers) {
      EXPECT_EQ(AmountsOfLast(books.Run(member.words, company), member.total), expected) << member.words;
    }
  }
}

}  // namespace
}  // namespace talverin::test
