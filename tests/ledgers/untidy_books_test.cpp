#include "tests/ledgers/small_books.h"

namespace talverin::test {
namespace {

// In February: a second row like the first of T1, with another between them; a row without movements; lines
// without a row; and references that go against the order of posting.
constexpr const char* kUntidy = R"(
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, DEBITOS) VALUES
    ('01', '2024', '02', '1305', 'T1', 'A', 7), ('01', '2024', '02', '1305', 'T0', 'A', 7),
    ('01', '2024', '02', '1305', 'T2', 'A', 7), ('01', '2024', '02', '1305', '', 'B', 7);
  INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, COMPROBANTE, REFERENCIA1, DETALLE, VALOR) VALUES
    ('01', '2024', '02', '1305', 'T1', 'A', 'AJ', 'A1', 'Ajuste', 7),
    ('01', '2024', '02', '1305', 'T2', 'A', 'AJ', 'A2', 'Cuota', 7),
    ('01', '2024', '02', '1305', '', 'B', 'AJ', 'A3', 'Mostrador', 7),
    ('01', '2024', '02', '1305', 'T0', 'B', 'AJ', 'A4', 'Suelto', 7),
    ('01', '2024', '02', '1305', 'S9', 'A', 'AJ', 'A5', 'Suelto', 7);
)";

class UntidyBooks : public SmallBooks {
 protected:
  std::string Listed(const std::string& words) {
    std::string details;
    for (const std::string& line : Body(words + kFebruary + kCustomers)) {
      for (const std::string detail : {"Ajuste", "Cuota", "Mostrador", "Nota", "Obra", "Suelto", "Venta"}) {
        if (line.find("|" + detail + "|") != std::string::npos) details += detail + " ";
      }
    }
    return details;
  }
};

TEST_F(UntidyBooks, EachLineOfABalanceRowIsListedOnceAndInOrder) {
  books.Execute(kUntidy);
  const std::string by_third_party = "Mostrador Nota Ajuste Venta Obra Cuota ";
  const std::string by_cost_centre = "Ajuste Venta Obra Cuota Mostrador Nota ";
  for (const std::string& ledger : {"Vorb2:WinRptAuxGen" + kToFebruary + kDetailed,
                                    std::string("Vorb2:WinRptAux"), "Vorb2:RptAux" + kDetailed}) {
    SCOPED_TRACE(ledger);
    EXPECT_EQ(Listed(ledger), by_third_party);
    EXPECT_EQ(Listed(ledger + " --classify Ccosto=A..B"), by_cost_centre);
    EXPECT_EQ(Listed(ledger + " --classify Tercero=T1..T2 --classify Ccosto=A..B"), "Ajuste Venta Obra Cuota ");
  }
  EXPECT_EQ(Listed("Vorb2:WinRptAuxAcum --set GLO:TPINFORME=Detallado"), by_third_party);
  // The window's statement orders by account alone, and within one the rows come in the books' own order.
  EXPECT_EQ(Listed("Vorb2:WinRptAuxGen Vorb2:RptAuxGenCOPY" + kToFebruary + kDetailed),
            "Ajuste Venta Obra Nota Cuota Mostrador ");
}

TEST_F(UntidyBooks, TheTwinOfARowThatIsLeftOutListsItsLines) {
  books.Execute(R"(
    DELETE FROM SAC WHERE IDTERCERO = '800';
    UPDATE SAC SET SALDOINICIAL = 0, DEBITOS = 0;
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO) VALUES ('01', '2024', '02', '1305', 'T1', 'A');)");
  EXPECT_EQ(Listed("Vorb2:WinRptAux"), "Obra Venta ");
}

}  // namespace
}  // namespace talverin::test
