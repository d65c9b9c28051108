/*
 * Supplies SQL rows for the balance tests and the lines in which reports print their movements.
 * Accounts 1, 1305 and 130505 repeat one sum at different depths: 50 opening, 1,300.10 debits and
 * 20 credits. Changing an amount means changing it at those levels, in its movement and in the
 * expected lines. Rows of company 02 and of January stand beside them, so a report that ignores
 * company or month gives other figures.
 */
#pragma once

namespace talverin::test {

/// Two sales on credit, one of them to a project, and a payment, in two cost centres.
constexpr const char* kSales = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES
    ('01', '1', 'Activo', 'Suma'), ('01', '1305', 'Clientes', 'Suma'), ('01', '130505', 'Nacionales', 'Detalle'),
    ('01', '4', 'Ingresos', 'Suma'), ('01', '5', 'Gastos', 'Suma');
  INSERT INTO CUI (COMPANIA, CUENTA, INDICE) VALUES ('01', '130505', 'Tercero');
  INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) VALUES ('T1', 'Niño & Cía'), ('T2', 'D''Luca');
  INSERT INTO DTX VALUES ('Ccosto', 'A', '01', 'Norte'), ('Ccosto', 'B', '01', 'Sur'), ('Ccosto', 'A', '02', 'Otra');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2024', '02', '1', '', 'A', '', 50, 1300.10, 0), ('01', '2024', '02', '1', '', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '1305', '', 'A', '', 50, 1300.10, 0), ('01', '2024', '02', '1305', '', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '130505', 'T1', 'A', '', 50, 1000.10, 0),
    ('01', '2024', '02', '130505', 'T1', 'A', 'P1', 0, 300, 0),
    ('01', '2024', '02', '130505', 'T2', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '4', '', 'A', '', -50, 20, 1300.10), ('01', '2024', '02', '5', '', 'A', '', 0.4, 0.3, 0),
    ('01', '2024', '01', '1', '', 'A', '', 0, 50, 0), ('02', '2024', '02', '1', '', 'A', '', 9, 9, 9);
  INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, COMPROBANTE, DOCUMENTO, FECHACTABLE,
                   REFERENCIA1, DETALLE, TIPO, VALOR) VALUES
    ('01', '2024', '02', '130505', 'T1', 'A', 'P1', 'FV', '000002', '20240229', 'F2', 'Obra', 'DB', 300),
    ('01', '2024', '02', '130505', 'T1', 'A', '', 'FV', '000001', '20240201', 'F1', 'Venta', 'DB', 1000.10),
    ('01', '2024', '02', '130505', 'T2', 'B', '', 'RC', '000001', '20240210', 'R1', 'Abono', 'CR', 20),
    ('02', '2024', '02', '130505', 'T1', 'A', '', 'FV', '000001', '20240201', 'F1', 'Ajena', 'DB', 9);
)";

// FECHACTABLE 20240201 prints as 01.02.2024; a DB movement puts VALOR in the sixth field, a CR one
// in the seventh.
constexpr const char* kSale = "FV|000001|01.02.2024|F1|Venta|1,000.10|0.00";
// Stored ahead of the first sale but expected after it, so a listing in order of insertion fails.
constexpr const char* kProjectSale = "FV|000002|29.02.2024|F2|Obra|300.00|0.00";
constexpr const char* kPayment = "RC|000001|10.02.2024|R1|Abono|0.00|20.00";

// Expected once, before the first movements, even where later account lines list movements too.
constexpr const char* kMovementCaptions = "Comprobante|Docto.|Fecha|Ref.|Detalle|Débitos|Créditos";

}  // namespace talverin::test
