/*
 * Supplies the small set of books and the fixture on which the journal report tests are built. The
 * data is written by hand so that balances and voucher lines agree, and it holds traps such as
 * equal lines, a second company with the same keys and a balance without movement. JournalTest
 * owns the books and wraps the three ways of using them: reading a printed body, expecting a
 * refusal and playing a window.
 */
#pragma once

#include <gmock/gmock.h>

#include "reports/journal/procedures.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// In February: two equal cash sales in one voucher, a sale to a project and a payment. One sale in December.
/// The other company uses the same identifiers.
inline constexpr const char* kVouchers = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES
    ('01', '1', 'Activo', 'Suma'), ('01', '11', 'Disponible', 'Suma'), ('01', '110505', 'Caja', 'Detalle'),
    ('01', '4', 'Ingresos', 'Suma'), ('01', '413505', 'Ventas', 'Detalle'), ('02', '110505', 'Ajena', 'Detalle');
  INSERT INTO CBT VALUES ('01', 'CE', 'Egreso', 0), ('01', 'FV', 'Factura', 0), ('01', 'NM', 'Nómina', 1),
    ('02', 'FV', 'Ajeno', 0);
  INSERT INTO DTX VALUES ('Ccosto', 'A', '01', 'Norte'), ('Ccosto', 'B', '01', 'Sur');
  INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) VALUES ('T1', 'Niño & Cía'), ('T2', 'D''Luca');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2024', '02', '1', '', 'A', '', 7, 1200.50, 0), ('01', '2024', '02', '1', '', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '11', '', 'A', '', 7, 1200.50, 0), ('01', '2024', '02', '11', '', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '110505', 'T1', 'A', '', 0, 200, 0),
    ('01', '2024', '02', '110505', 'T1', 'A', 'P1', 0, 1000.50, 0),
    ('01', '2024', '02', '110505', 'T2', 'B', '', 0, 0, 20), ('01', '2024', '02', '110505', 'T3', 'A', '', 7, 0, 0),
    ('01', '2024', '02', '4', '', 'A', '', 0, 20, 1200.50),
    ('01', '2024', '02', '413505', '', 'A', '', 0, 20, 1200.50), ('02', '2024', '02', '110505', '', '', '', 0, 9, 0);
  INSERT INTO MCP VALUES
    ('01', 'V0', '2023', '12', 'FV', '000050', '20231231', 'H0'), ('01', 'V9', '2024', '02', 'FV', '000009', '20240201', 'H9'),
    ('01', 'V10', '2024', '02', 'FV', '000010', '20240229', 'H10'), ('01', 'E1', '2024', '02', 'CE', '000001', '20240215', 'H1');
  INSERT INTO MCH (COMPANIA, ANO, MES, MCPCNS, COMPROBANTE, DOCUMENTO, FECHACTABLE, CUENTA, IDTERCERO, CCOSTO, PROYECTO,
                   DETALLE, REFERENCIA1, REFERENCIA2, TIPO, VALOR) VALUES
    ('01', '2024', '02', 'V9', 'FV', '000009', '20240201', '413505', '', 'A', '', 'Venta', 'a', 'x', 'CR', 200),
    ('01', '2024', '02', 'V9', 'FV', '000009', '20240201', '110505', 'T1', 'A', '', 'Cobro', 'a', 'x', 'DB', 100),
    ('01', '2024', '02', 'V9', 'FV', '000009', '20240201', '110505', 'T1', 'A', '', 'Cobro', 'a', 'x', 'DB', 100),
    ('01', '2024', '02', 'V10', 'FV', '000010', '20240229', '110505', 'T1', 'A', 'P1', 'Obra', 'b', 'y', 'DB', 1000.50),
    ('01', '2024', '02', 'V10', 'FV', '000010', '20240229', '413505', '', 'A', '', 'Obra', 'b', 'y', 'CR', 1000.50),
    ('01', '2024', '02', 'E1', 'CE', '000001', '20240214', '110505', 'T2', 'B', '', 'Pago', 'c', 'z', 'CR', 20),
    ('01', '2024', '02', 'E1', 'CE', '000001', '20240214', '413505', '', 'A', '', 'Pago', 'c', 'z', 'DB', 20),
    ('01', '2023', '12', 'V0', 'FV', '000050', '20231231', '110505', 'T3', 'A', '', 'Vieja', 'd', '', 'DB', 7),
    ('02', '2024', '02', 'V9', 'FV', '000009', '20240201', '110505', 'T1', 'A', '', 'Ajena', 'a', 'x', 'DB', 9);
  INSERT INTO CBTN (COMPANIA, COMPROBANTE, ANO, CONSECUTIVO, USUARIO, FECHA, ESTADO) VALUES
    ('01', 'FV', '2024', 10, 'ana', '20240229', 'P'), ('01', 'FV', '2024', 9, 'eva', '20240201', 'P'),
    ('01', 'FV', '2023', 50, 'ana', '20231231', 'P'), ('02', 'FV', '2024', 3, 'olga', '20240201', 'P'),
    ('01', 'NM', '202401', 1, 'ana', '20240131', 'P'), ('01', 'NM', '202402', 2, 'ana', '20240229', 'A');
)";

// The spaces at both ends let it stand between a procedure name and further options without
// joining words.
inline const std::string kFebruary = " --set GLO:ANO=2024 --set GLO:MES=02 ";
// Must stay below kFebruary, from which it is built, because these strings are initialised in the
// order of their definitions. The dates take in the 29th, the day of the project sale.
inline const std::string kAllOfFebruary =
    kFebruary +
    "--set GLO:DESDE=A --set GLO:HASTA=Z --set GLO:FECHA_I=2024-02-01 --set GLO:FECHA_F=2024-02-29 ";

// GoogleTest makes a new fixture object for each test, so a test may update or even drop tables
// without harm to the next.
class JournalTest : public testing::Test {
 protected:
  // The default marks the end of the header in reports that write "Creditos" without an accent.
  // Others must pass their own last header text, such as "Créditos".
  Lines Body(const std::string& words, const std::string& end_of_header = "Creditos") {
    return books.Body(words, end_of_header);
  }

  std::string Refusal(const std::string& words) {
    const ReportRun run = books.Run(words);
    // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
    // compile in a function that returns a string.
    EXPECT_EQ(run.status, 1);
    // A refused run may leave no output behind, so a partly written report fails even when the
    // message is right.
    EXPECT_THAT(books.output().Files(), IsEmpty());
    // Returned for the caller to match, so that the wording is checked where the cause is set up.
    return run.errors;
  }

  // The procedure takes no arguments and returns nothing, so a test learns its outcome from the
  // steps or from glo afterwards. The screen works on the same books that the test has changed.
  void Play(void (*procedure)(), const Steps& steps) { ScriptedScreen(books).Play(procedure, steps); }

  Books books{kVouchers};
};

}  // namespace talverin::test
