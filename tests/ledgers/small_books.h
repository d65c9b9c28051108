/*
 * Holds the books, command words and fixture that the ledger tests share. The figures hang
 * together, so a change to one can move expected values in many tests: customer T1 opens February
 * with what January closed at, 100 + 50 = 150, and its movements of 600.10 and 300 are the debits
 * of its two February rows. The rows of company 02 carry amounts of 9 that must not turn up in the
 * results of company 01.
 */
#pragma once

#include <gmock/gmock.h>

#include "tests/support/books.h"

namespace talverin::test {

// A sale in January; in February two more, one of them to a project, and a return in another cost centre by a
// customer whom the balances know by tax number.
inline constexpr const char* kSales = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES
    ('01', '1', 'Activo', 'Suma'), ('01', '1305', 'Clientes', 'Detalle'),
    ('01', '4', 'Ingresos', 'Suma'), ('01', '4135', 'Ventas', 'Detalle');
  INSERT INTO CUI VALUES ('01', '1305', 'TERCERO', 1, 2), ('01', '1305', 'Ccosto', 1, 1),
    ('01', '4135', 'Ccosto', 1, 1), ('01', '4135', 'Ubicacion', 0, 2);
  INSERT INTO PRO (IDTERCERO, RAZONSOCIAL, NIT, DIGITO) VALUES ('T1', 'Niño', '900', '1'), ('T2', 'Luca', '800', '2');
  INSERT INTO DTX VALUES ('Ccosto', 'A', '01', 'Norte'), ('Ccosto', 'B', '01', 'Sur');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2024', '01', '1', '', 'A', '', 100, 50, 0), ('01', '2024', '01', '1305', 'T1', 'A', '', 100, 50, 0),
    ('01', '2024', '01', '4', '', 'A', '', -100, 0, 50), ('01', '2024', '01', '4135', '', 'A', '', -100, 0, 50),
    ('01', '2024', '02', '1', '', 'A', '', 150, 900.10, 0), ('01', '2024', '02', '1', '', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '1305', 'T1', 'A', '', 150, 600.10, 0),
    ('01', '2024', '02', '1305', 'T1', 'A', 'P1', 0, 300, 0),
    ('01', '2024', '02', '1305', '800', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '4', '', 'A', '', -150, 0, 900.10), ('01', '2024', '02', '4', '', 'B', '', 0, 20, 0),
    ('01', '2024', '02', '4135', '', 'A', '', -150, 0, 900.10), ('01', '2024', '02', '4135', '', 'B', '', 0, 20, 0),
    ('02', '2024', '02', '1305', 'T1', 'A', '', 9, 9, 0);
  INSERT INTO MCP (COMPANIA, MCPCNS, DOCUMENTO) VALUES ('01', 'V1', 'H1'), ('01', 'V2', 'H2'), ('02', 'V3', 'Ajeno');
  INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, MCPCNS, COMPROBANTE, DOCUMENTO,
                   FECHACTABLE, REFERENCIA1, N_CHEQUE, DETALLE, TIPO, VALOR) VALUES
    ('01', '2024', '01', '1305', 'T1', 'A', '', 'V1', 'FV', '01', '20240105', 'F1', '', 'Enero', 'DB', 50),
    ('01', '2024', '02', '1305', 'T1', 'A', 'P1', 'V3', 'FV', '03', '20240229', 'F3', '', 'Obra', 'DB', 300),
    ('01', '2024', '02', '1305', 'T1', 'A', '', 'V2', 'FV', '02', '20240201', 'F2', '', 'Venta', 'DB', 600.10),
    ('01', '2024', '02', '1305', '800', 'B', '', 'V4', 'NC', '01', '20240210', 'N1', '77', 'Nota', 'CR', 20),
    ('02', '2024', '02', '1305', 'T1', 'A', '', 'V3', 'FV', '01', '20240201', 'F1', '', 'Ajena', 'DB', 9);
)";

// These fragments start with a space, so that they can be appended to a report's name and to one
// another.
inline const std::string kFebruary = " --set GLO:ANO=2024 --set GLO:MES=02";
inline const std::string kToFebruary = " --set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=02";
// Must stay below kToFebruary, whose value it reads while it is being initialised.
inline const std::string kTwoMonths = " --set GLO:ANO=2024 --set GLO:MES=01" + kToFebruary;
// The range begins and ends at 1305, which leaves a single account.
inline const std::string kCustomers = " --set GLO:TODAS_CUE=1 --set GLO:CUENTA=1305 --set GLO:CUENTA1=1305";
inline const std::string kDetailed = " --set GLO:TPINFORME=D";

// Printed rows in the form that Body returns, with the cells joined by bars.
inline constexpr const char* kMovementsOfCustomers = "Movimientos de la Cuenta|1305|Clientes";
inline constexpr const char* kMovementCaptions = "Cbte|Fecha|Docto.|Ref1.|Cheque|Detalle|Débitos|Créditos";

// GoogleTest builds the fixture anew for each test, so rows that one test adds, changes or deletes
// are not seen by the next.
class SmallBooks : public testing::Test {
 protected:
  // The second argument is the text that marks the end of the heading; a report without the
  // default caption has to pass its own.
  Lines Body(const std::string& words, const char* end_of_header = "Saldo Inicial") {
    return books.Body(words, end_of_header);
  }

  Books books{kSales};
};

/// The text-file lines of a run, with each amount stripped of the zeros that pad it.
Lines ShortTextFile(const Books& books, const std::string& words);

}  // namespace talverin::test
