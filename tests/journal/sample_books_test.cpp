/*
 * Runs the journal listings over the sample books and holds their closing amounts to the trial
 * balance of the same month. The table kMembers drives both tests: words is the command line,
 * total is the caption cut from the closing line, and frame_line must open the page index.
 */
#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

struct Member {
  std::string words;
  std::string total;  ///< How the line of its general total starts.
  std::string frame_line;
};

const Member kMembers[] = {
    {"Vorb2:WinRptDiario" + kFebruary, "TOTALES GENERALES",
     "#REPORT,AT(271,1260,7844,9177),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,208)"},
    {"Vorb2:WinRptMCH --set GLO:ANO_INCIAL=2024 --set GLO:MES_INICIAL=02 --set GLO:ANO_FINAL=2024 --set "
     "GLO:MES_FINAL=02 --classify Ccosto=..Z",
     "Total General ...", "#REPORT,AT(115,1521,8365,8281),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,260)"},
    {"Vorb2:WinRptMCHCBT" + kAllOfFebruary, "Total General ...",
     "#REPORT,AT(365,1583,7833,8219),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,10,8344,167)"},
    {"Vorb2:RptMCHCBTn" + kAllOfFebruary, "Total General ...",
     "#REPORT,AT(115,1521,8125,8281),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,,8344,208)"},
    {"Vorb2:WinRptMCHCBT Vorb2:RptMCHCBT_COPY" + kAllOfFebruary, "Totales ...",
     "#REPORT,AT(365,1583,7865,8219),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,10,8344,167)"},
    {"Vorb2:WinRptLibroDiario" + kFebruary + "--set GLO:NVL=5",
     "Total :", "#REPORT,AT(271,1542,7823,8698),PAPER(PAPER:LETTER)#DETAIL,AT(,,,2667)"},
};

std::string AmountsOfLast(const ReportRun& run, const std::string& caption) {
  const Lines lines = run.Starting(caption);
  // The last match is taken, as a caption may head running totals on earlier pages. A run with no
  // such line hands back its errors, so the failed comparison shows the cause.
  return lines.empty() ? run.errors : lines.back().substr(caption.size());
}

TEST(SampleBooks, EveryListingOfAMonthAgreesWithTheTrialBalance) {
  const Books books = Books::Sample();
  for (const char* company : {"01", "02"}) {
    const std::string expected =
        AmountsOfLast(books.Run("Vorb2:WinRptSACP" + kFebruary + "--set GLO:NVL=1", company), "TOTALES ...");
    // Proves the yardstick first: two amounts of 10.00 or more, each after a bar. Without it a
    // trial balance and a listing that failed with the same text would agree.
    ASSERT_THAT(expected, testing::MatchesRegex(R"((\|[1-9][0-9,]+\.[0-9]{2}){2})"));
    for (const Member& member : kMembers) {
      EXPECT_EQ(AmountsOfLast(books.Run(member.words, company), member.total), expected) << member.words;
    }
  }
}

TEST_F(JournalTest, EachPageIndexOpensWithItsReportsFrameLine) {
  for (const Member& member : kMembers) {
    // The members share one output name, but their frame lines all differ, so an index left by the
    // member before cannot pass for this one's.
    const Outcome outcome = books.RunRaw(member.words + " --destination MetaFile --output hojas");
    EXPECT_THAT(FileContents(books.output() / "hojas.wsy"),
                testing::StartsWith(member.frame_line + "\nhojas001.wmf"))
        << outcome.errors;
  }
}

}  // namespace
}  // namespace talverin::test
