/*
 * Puts the ledgers side by side: a damaged table must end a run with that report's own message,
 * and over the sample books the amounts and movements must match the trial balance and the MCH
 * table. AmountsOf cuts a printed line to its last four cells, which lets reports of different
 * layouts compare as text.
 */
#include <algorithm>
#include <map>
#include <vector>

#include "platform/runtime/text.h"
#include "tests/ledgers/small_books.h"

namespace talverin::test {
namespace {

using testing::HasSubstr;

using LedgerFailures = SmallBooks;

TEST_F(LedgerFailures, ARefusedStatementEndsTheRunWithItsOwnWording) {
  struct Case {
    std::string report, broken_column, message;
  };
  const std::string no_movements = "Error de la base de datos no such column";
  const Case cases[] = {{"Vorb2:RptAuxAcum --set GLO:TPINFORME=Detallado", "MCH.VALOR", "MCH no such column"},
                        {"Vorb2:RptAuxAcum", "PRO.FAX", "PRO Error de la base de datos  no such column"},
                        {"Vorb2:RptAuxAcum", "CUI.AGRUPA", "no such column"},
                        {"Vorb2:RptAuxCOPY", "MCH.VALOR", no_movements},
                        {"Vorb2:RptAuxGen" + kDetailed, "MCH.VALOR", no_movements},
                        {"Vorb2:RptAuxGen", "SAC.DEBITOS", "no such column"},
                        {"Vorb2:RptAuxGen --classify Ccosto=A..B", "CUE.TIPO", "no such column"},
                        {"Vorb2:RptAux2", "MCH.VALOR", no_movements},
                        {"Vorb2:RptAux" + kDetailed, "MCH.VALOR", no_movements}};
  std::vector<DamagedRun> runs;
  for (const auto& [report, broken_column, message] : cases) {
    // MCH.VALOR turns into ALTER TABLE MCH RENAME COLUMN VALOR TO OTRA, so the statement that
    // reads the column is refused. The expected text starts with the report's name, the first word
    // before any switches.
    runs.push_back({report, "ALTER TABLE " + Replace(broken_column, ".", " RENAME COLUMN ") + " TO OTRA",
                    Split(report, ' ')[0] + ": " + message});
  }
  ExpectEachToFail(kSales, runs, kFebruary + kToFebruary);
}

TEST_F(LedgerFailures, ASumThatFailsShowsTheErrorCode) {
  books.Execute("UPDATE SAC SET DEBITOS = 'mucho' WHERE CUENTA = '1' AND CCOSTO = 'B'");
  EXPECT_THAT(books.Run("Vorb2:RptAux2" + kFebruary).errors, HasSubstr("Vorb2:RptAux2: 1  Valor no válido"));
}

class SampleLedgers : public testing::Test {
 protected:
  using Sums = std::map<std::string, std::string>;

  // Opening balance, debits, credits and closing balance: the last four cells of a line.
  static std::string AmountsOf(const std::string& line) {
    // Counts from the end because the cells before differ by report. The line must have at least
    // four cells, or the iterator would fall before the beginning.
    const Lines cells = Split(line, '|');
    return Join(Lines(cells.end() - 4, cells.end()), "|");
  }

  Sums TrialBalance(const std::string& period) {
    Sums sums;
    for (const std::string& line : books.Run("Vorb2:WinRptSACP --set GLO:NVL=5" + period).Body("NOMBRE")) {
      if (!line.starts_with("TOTALES")) sums[Split(line, '|')[0]] = AmountsOf(line);
    }
    return sums;
  }

  Lines Printed(const std::string& words) {
    const ReportRun run = books.Run(words);
    // GoogleTest allows ASSERT only in functions that return void, so a failed run is noted here
    // and the caller goes on with what was printed.
    EXPECT_EQ(run.status, 0) << words;
    return run.Body("Saldo Inicial");
  }

  const Books books = Books::Sample();
};

TEST_F(SampleLedgers, AgreeWithTheTrialBalanceAccountByAccount) {
  const Sums expected = TrialBalance(kFebruary);
  ASSERT_GT(expected.size(), 50u);
  const Lines labels = books.Query("SELECT CUENTA, NOMCUENTA, '' FROM CUE WHERE COMPANIA = '01'");
  for (const std::string report : {"Acum", "COPY", "Gen", "2", ""}) {
    const Lines lines = Printed("Vorb2:RptAux" + report + kFebruary + kToFebruary);
    Sums printed;
    for (const std::string& label : labels) {
      const auto line =
          std::ranges::find_if(lines, [&](const std::string& text) { return text.starts_with(label); });
      const std::string account = Split(label, '|')[0];
      // An account that is not printed is passed over here, and the comparison of the maps reports
      // it if the trial balance has it. COPY may also list accounts outside the trial balance,
      // which do not count, and it prints the amounts on the line below the account.
      if (line == lines.end() || (report == "COPY" && !expected.contains(account))) continue;
      printed[account] = AmountsOf(report == "COPY" ? line[1] : line[0]);
    }
    EXPECT_EQ(printed, expected) << report;
  }
}

TEST_F(SampleLedgers, ListEachMovementOnce) {
  // A mark such as #17 tells each movement apart, so one that is missing or printed twice changes
  // the list. Both lists are sorted as text, with #10 before #9.
  books.Execute("UPDATE MCH SET DETALLE = '#' || ROWID");
  const Lines expected =
      books.Query("SELECT DETALLE FROM MCH WHERE COMPANIA = '01' AND ANO = '2024' AND MES = '02' ORDER BY 1");
  ASSERT_GT(expected.size(), 100u);
  const Lines reports{
      "Vorb2:RptAuxAcum --set GLO:TPINFORME=Detallado",     "Vorb2:RptAuxCOPY", "Vorb2:RptAuxGen" + kDetailed,
      "Vorb2:WinRptAuxGen Vorb2:RptAuxGenCOPY" + kDetailed, "Vorb2:RptAux2",    "Vorb2:RptAux" + kDetailed};
  for (const std::string& report : reports) {
    for (const char* classification :
         {"", " --classify Ccosto=..Z --classify Tercero=..Z --classify Area=..Z"}) {
      Lines listed;
      for (const std::string& line : Printed(report + kFebruary + kToFebruary + classification)) {
        if (const std::size_t at = line.find('#'); at != line.npos)
          listed.push_back(Split(line.substr(at), '|')[0]);
      }
      std::ranges::sort(listed);
      EXPECT_EQ(listed, expected) << report << classification;
    }
  }
}

TEST_F(SampleLedgers, ARangeAcrossTheYearEndOpensWhereTheMonthBeforeItClosed) {
  // Cells count from 0, so 3 is the closing balance. An account missing from the map gives a blank
  // string, and at then throws instead of letting two blanks agree.
  const auto closing_of_assets = [&](const std::string& period) {
    return Split(TrialBalance(period)["1"], '|').at(3);
  };
  const Lines total =
      Split(Printed("Vorb2:WinRptAuxGen --set GLO:ANO=2023 --set GLO:MES=12 --set GLO:TODAS_CUE=1 "
                    "--set GLO:CUENTA=1 --set GLO:CUENTA1=2" +
                    kToFebruary)
                .back(),
            '|');
  // In the total line the caption is cell 0, which puts the opening balance at 1 and the closing
  // one at 4. December 2023 must open where November closed, and the range must close as February
  // 2024 does.
  EXPECT_EQ(total.at(1), closing_of_assets(" --set GLO:ANO=2023 --set GLO:MES=11"));
  EXPECT_EQ(total.at(4), closing_of_assets(kFebruary));
}

}  // namespace
}  // namespace talverin::test
