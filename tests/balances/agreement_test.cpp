/*
 * Recomputes balances and totals from the movement table and compares them with what the reports
 * print. SQL over a view gives one side; Figures reads the other back out of the printed lines.
 * Both sides become text of the form "group|account|cents|cents", are sorted and then compared as
 * lists, so a missing or repeated row fails as surely as a wrong amount. The last two tests run on
 * the sample books as well, comparing reports with each other and the balance sheet with its
 * movements.
 */
#include <gmock/gmock.h>

#include "platform/runtime/text.h"
#include "tests/support/books.h"

// The reports read the balances. Here the same figures are worked out from the movements alone, in cents.
namespace talverin::test {
namespace {

using testing::ElementsAre;

const std::string kFebruary = " --set GLO:ANO=2024 --set GLO:MES=02 ";

// Amounts become whole cents, so sums compare exactly: a VALOR of 12.34 with TIPO 'DB' gives debit
// 1234 and credit 0, and any other type gives the reverse. Year and month are compared as joined
// text, which works while the month has two digits. Movements after February are left out.
constexpr const char* kLines = R"(
  CREATE TEMP VIEW lines AS
    SELECT *, ANO || MES < '202402' AS earlier, CAST(ROUND(VALOR * 100) AS INTEGER) * (TIPO = 'DB') AS debit,
           CAST(ROUND(VALOR * 100) AS INTEGER) * (TIPO <> 'DB') AS credit
    FROM MCH WHERE COMPANIA = '01' AND ANO || MES <= '202402';
)";

// What sets one balance row apart from the others of its account.
const std::string kRow =
    "UBICACION || '|' || CCOSTO || '|' || AREA || '|' || DPTO || '|' || GRUPO || '|' || SUBGRUPO || '|' || "
    "PRODUCTO"
    " || '|' || SECCION || '|' || SUCURSAL || '|' || PROYECTO || '|' || IIF(CUE.TIPO = 'Detalle', IDTERCERO, "
    "'')";

// One way to narrow the report: the words for the command line, the same choice as an SQL
// condition, and the heading the report is expected to print above each group.
struct Classification {
  const char* words;
  std::string condition;
  std::string group_key;
};

const Classification kClassifications[] = {
    {"", "1", "''"},
    {"--classify Ccosto=01..05", "CCOSTO BETWEEN '01' AND '05'", "',' || CCOSTO"},
    {"--classify Area=..Z --classify Ubicacion=cal..med", "UBICACION BETWEEN 'CAL' AND 'MED'",
     "IIF(AREA = '', '', ',' || AREA) || ',' || UBICACION"},
};

Lines Sorted(Lines lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// Takes the last `amount_count` cells, so the number of text cells before them does not matter.
// With 2, the cells "TOTALES", "12.50", "3.00" give "|1250|300". The line must have at least that
// many cells.
std::string InCents(const Lines& cells, int amount_count) {
  std::string cents;
  for (auto cell = cells.end() - amount_count; cell != cells.end(); ++cell)
    cents += "|" + std::to_string(PrintedAmount(*cell).cents());
  return cents;
}

// Reads the lines in printed order, because a movement names neither its group nor its account.
// Both are remembered from the latest heading and account line above it.
struct Figures {
  Figures(const ReportRun& run, bool by_group) {
    EXPECT_EQ(run.status, 0) << run.errors;
    std::string group, account;
    for (const std::string& line : run.Body("NOMBRE DE LA CUENTA")) {
      const Lines cells = Split(line, '|');
      if (line.starts_with(',') && by_group) group = line;
      if (line.starts_with("TOTALES")) totals = InCents(cells, 2);
      if (std::isdigit(line[0])) {
        account = group + "|" + cells[0];
        // Rows of four zeros are dropped, as the HAVING clause in AccountSums drops them. The
        // account is remembered first, so movements below such a row are still placed correctly.
        if (InCents(cells, 4) != "|0|0|0|0") accounts.push_back(account + InCents(cells, 4));
      } else if (cells.size() > 2 && cells[2].ends_with(".02.2024")) {
        movements.push_back(account + "|" + cells[0] + "|" + cells[1] + InCents(cells, 2));
      }
    }
  }

  Lines accounts, movements;
  std::string totals;
};

class SampleTrialBalance : public testing::TestWithParam<int> {
 protected:
  Lines Query(const std::string& select) const {
    const Lines rows = Sorted(books.Query(kLines + select));
    // Without this check, an empty query and an empty report would agree and prove nothing.
    EXPECT_FALSE(rows.empty()) << select;
    return rows;
  }

  // The LIKE join counts a movement under each account whose code begins its own: one on 11050501
  // also adds to 1, 11 and 1105 where those exist. `split` divides the groups further without
  // being selected, so one account may give several rows with the same key.
  Lines AccountSums(const std::string& group_key, const std::string& split, int digits) const {
    return Query(
        "SELECT " + group_key +
        ", CUE.CUENTA, SUM((debit - credit) * earlier) AS opening,"
        " SUM(debit * (NOT earlier)) AS debits, SUM(credit * (NOT earlier)) AS credits, SUM(debit - credit)"
        " FROM lines JOIN CUE ON CUE.COMPANIA = '01' AND lines.CUENTA LIKE CUE.CUENTA || '%'"
        " WHERE " +
        chosen.condition + " AND LENGTH(CUE.CUENTA) <= " + std::to_string(digits) + " GROUP BY 1, 2, " + split +
        " HAVING opening OR debits OR credits");
  }

  std::string Totals() const {
    // The empty first column gives the row the leading bar that InCents writes.
    return Query("SELECT '', SUM(debit), SUM(credit) FROM lines WHERE NOT earlier AND " + chosen.condition)
        .at(0);
  }

  ReportRun Run(const std::string& words) const {
    return books.Run("Vorb2:WinRptSACP" + kFebruary + words + chosen.words);
  }

  const Classification& chosen = kClassifications[GetParam()];
  const Books books = Books::Sample();
};

// The range follows the size of the array, so a classification added there is tested without a
// change here.
INSTANTIATE_TEST_SUITE_P(, SampleTrialBalance, testing::Range<int>(0, std::size(kClassifications)));

TEST_P(SampleTrialBalance, SummaryAgreesWithTheMovements) {
  for (const auto& [level, digits] : {std::pair{"3", 4}, {"5", 8}}) {
    const Figures printed(Run(std::string("--set GLO:IMPRIMECEROS=1 --set GLO:NVL=") + level + " "), false);
    EXPECT_EQ(Sorted(printed.accounts), AccountSums("''", "''", digits)) << "level " << level;
    EXPECT_EQ(printed.totals, Totals());
  }
}

TEST_P(SampleTrialBalance, DetailAgreesWithTheMovementsAndListsEachOnce) {
  const Lines movements = Query("SELECT " + chosen.group_key +
                                ", CUENTA, COMPROBANTE, DOCUMENTO, debit, credit FROM lines"
                                " WHERE NOT earlier AND " +
                                chosen.condition);
  // At level 4 the accounts of one or two digits are split by kRow and longer ones are summed; at
  // level 5 all are split. The movements expected are the same at both.
  for (const auto& [level, split] :
       {std::pair{"4", "IIF(LENGTH(CUE.CUENTA) <= 2, " + kRow + ", '')"}, {"5", kRow}}) {
    const Figures printed(Run(std::string("--set GLO:TIP_INF=Detallado --set GLO:NVL=") + level + " "), true);
    EXPECT_EQ(Sorted(printed.accounts), AccountSums(chosen.group_key, split, 8)) << "level " << level;
    EXPECT_EQ(Sorted(printed.movements), movements) << "level " << level;
    EXPECT_EQ(printed.totals, Totals());
  }
}

Lines CellsOf(const ReportRun& run, const std::string& caption) {
  EXPECT_EQ(run.status, 0) << run.errors;
  return Split(run.Starting(caption).at(0), '|');
}

TEST(SampleBalances, EveryReportTotalsTheSameMovements) {
  const Books books = Books::Sample();
  const std::string words = kFebruary + "--set GLO:NVL=3";
  // The debit total of the trial balance is the reference. It is expected in the credit column of
  // the other reports too, so the sample books have to balance.
  const std::string moved = CellsOf(books.Run("Vorb2:WinRptSACP" + words), "TOTALES").at(1);
  for (const char* kind : {" --set GLO:TIP_INF=Resumido", " --set GLO:TIP_INF=Detallado"}) {
    EXPECT_THAT(CellsOf(books.Run("Vorb2:WinRptMAYOR" + words + kind), "TOTALES"),
                ElementsAre("TOTALES :", "0.00", moved, moved, "0.00"));
  }
  EXPECT_THAT(CellsOf(books.Run("Vorb2:WinRptB" + words), "TOTALES"), ElementsAre("TOTALES >>>", moved, moved));
  const Lines sums = CellsOf(books.Run("Vorb2:RptSACM_COPIA" + words), "SUMAS IGUALES");
  // Opening and closing amounts are not known here, so each is checked against its opposite: cell
  // 3 must be cell 2 with a minus sign, and cell 7 likewise cell 6.
  EXPECT_THAT(sums, ElementsAre("SUMAS IGUALES", ">>>", testing::_, "-" + sums.at(2), moved, moved, testing::_,
                                "-" + sums.at(6)));
}

TEST(SampleBalances, AssetsEqualLiabilitiesAndEquityAfterAProfitAndAfterALoss) {
  const Books books = Books::Sample();
  for (const auto& [company, result_account] : {std::pair{"01", "36050501"}, {"02", "36100501"}}) {
    const auto balance_of = [&, company = company](const std::string& accounts) {
      return Amount::FromCents(
          ToNumber(books
                       .Query("SELECT SUM(CAST(ROUND(VALOR * 100) AS INTEGER) * IIF(TIPO = 'DB', 1, -1))"
                              " FROM MCH WHERE COMPANIA = '" +
                              std::string(company) + "' AND CUENTA " + accounts)
                       .at(0)));
    };
    const ReportRun run =
        books.Run("Vorb2:WinRptBalance --set GLO:ANO=2024 --set GLO:MES=12 --set GLO:NVL=5", company);
    // Codes compare as text, so "< '2'" takes in every code that starts with 1, however long.
    // Liabilities and equity must then print the negative of that sum, and the result account the
    // sum of the codes from 4 up.
    EXPECT_EQ(PrintedAmount(CellsOf(run, "ACTIVOS :").back()), balance_of("< '2'")) << company;
    EXPECT_EQ(PrintedAmount(CellsOf(run, "PASIVO + PATRIMONIO :").back()), -balance_of("< '2'")) << company;
    EXPECT_EQ(PrintedAmount(CellsOf(run, result_account).back()), balance_of(">= '4'")) << company;
  }
}

}  // namespace
}  // namespace talverin::test
