/*
 * Runs two ledgers of the small books with an ASCII export and checks the rows that reach the
 * file. Exported does the common work: it runs the report, reads the file back and pairs each
 * filled cell with its heading, so an expected row names only the columns which that line fills.
 */
#include "platform/runtime/text.h"
#include "tests/ledgers/small_books.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class LedgerExports : public SmallBooks {
 protected:
  // The rows of the return in February, each as its filled cells: "COLUMN=value|COLUMN=value".
  Lines Exported(const std::string& report) {
    const Outcome outcome = books.RunRaw(report + kFebruary + kToFebruary + kCustomers +
                                         " --classify Ccosto=B..B --export ASCII --output filas");
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    std::string text = FileContents(books.output() / "filas.csv");
    // The byte order mark would otherwise cling to the first column's name, and the carriage
    // return to the last one's. Quotes are simply dropped, so the splitting below holds only while
    // no value contains a semicolon or a line break.
    for (const char* mark : {"\xEF\xBB\xBF", "\r", "\""}) text = Replace(text, mark, "");

    const Lines lines = Split(text, '\n');
    const Lines names = Split(lines.at(0), ';');
    Lines rows;
    for (const std::string& line : Lines(lines.begin() + 1, lines.end())) {
      const Lines cells = Split(line, ';');
      Lines filled;
      for (std::size_t at = 0; at < cells.size(); ++at) {
        // A filled cell beyond the last heading makes at() throw instead of losing its value.
        if (!cells[at].empty()) filled.push_back(names.at(at) + "=" + Trim(cells[at]));
      }
      rows.push_back(Join(filled, "|"));
    }
    return rows;
  }
};

// The account's line spans both cost centres, 150 + 900.10 - 20 = 1030.10, while the lines below
// it hold only the return in B: 0 + 0 - 20 = -20.
TEST_F(LedgerExports, TheAccumulatedLedgerHasARowForEachPrintedLineAndThenItsTotals) {
  EXPECT_THAT(
      Exported("Vorb2:RptAuxAcum --set GLO:TPINFORME=Detallado"),
      ElementsAre(
          "nomcuenta=1305  Clientes|DEBITOS=900.10|CREDITOS=20.00|Saldo=1030.10",
          "SALDOINICIAL_IND=0.00|DEBITOS_IND=0.00|CREDITOS_IND=20.00|SALDO_IND=-20.00|Detalle=800 - 2 Luca",
          "debitosmch=0.00|creditosmch=20.00|DETALLE=Nota|COMPROBANTE=NC|DOCUMENTO=01|REFERENCIA1=N1",
          "NOMCUENTA=Clientes|saldofin=-20.00|debitosac=0.00|creditosac=20.00|saldoini=0.00",
          EndsWith("|NOMCUENTA=Clientes|saldofin=-20.00|debitosac=0.00|creditosac=20.00|saldoini=0.00|"
                   "totalC=0.00|totalD=0.00")));
}

TEST_F(LedgerExports, SoHasTheLedgerOfOnePeriod) {
  EXPECT_THAT(
      Exported("Vorb2:RptAux" + kDetailed),
      ElementsAre(
          "clasificacion=Ccosto : B  Sur|SALDOINIRPT=0.00|DEBITOSRPT=0.00|CREDITOSRPT=20.00|SALDORPT=-20.00",
          "nomcuenta=1305  Clientes|CAMPO=1305202402,B|SALDOCUE=-20.00|SALDOINICUE=0.00|DEBITOSCUE=0.00|"
          "CREDITOSCUE=20.00",
          "DEBITOS=0.00|CREDITOS=20.00|Saldo=-20.00|saldoinicial=0.00|tercero=800",
          "COMPROBANTE=NC|FECHACTABLE=2024-02-10|DOCUMENTO=01|REFERENCIA1=N1|DETALLE=Nota|N_CHEQUE=77|"
          "debitosmch=0.00|creditosmch=20.00",
          EndsWith("|NOMCUENTA=Clientes|debitosac=0.00|creditosac=20.00|totalD=0.00|totalC=20.00|"
                   "totalSACI=0.00|totalSACF=-20.00")));
}

}  // namespace
}  // namespace talverin::test
