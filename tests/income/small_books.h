#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>

#include "platform/runtime/text.h"
#include "tests/support/books.h"

namespace talverin::test {

/// Every group has a class and posting accounts. In February the income has an opening balance and is split
/// between the cost centres A and B, the production cost has no rows, and the other expenses have a credit
/// balance. The budget "P" breaks sales down by cost centre, and wages by nothing.
inline constexpr const char* kIncomeBooks = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO, NATURALEZA, PYG, INDICES) VALUES
    ('01', '1', 'Activo', 'Detalle', 'DB', 'NO', 1),
    ('01', '4', 'Ingresos', 'Suma', 'CR', 'IN', 1), ('01', '41', 'Operacionales', 'Suma', 'CR', 'IN', 0),
    ('01', '4135', 'Ventas', 'Detalle', 'CR', 'IN', 1), ('01', '4210', 'Intereses', 'Detalle', 'CR', 'IN', 0),
    ('01', '5', 'Gastos', 'Suma', 'DB', 'GA', 0), ('01', '51', 'Administración', 'Suma', 'DB', 'GA', 0),
    ('01', '5105', 'Sueldos', 'Detalle', 'DB', 'GA', 1),
    ('01', '6', 'Costos', 'Suma', 'DB', 'CM', 0), ('01', '6135', 'Mercancía', 'Detalle', 'DB', 'CM', 1),
    ('01', '7', 'Producción', 'Suma', 'DB', 'CT', 0), ('01', '7105', 'Materia', 'Detalle', 'DB', 'CT', 1),
    ('01', '8', 'Otros', 'Suma', 'DB', 'OT', 0), ('01', '8105', 'Multas', 'Detalle', 'DB', 'OT', 1),
    ('02', '4', 'Ajena', 'Suma', 'CR', 'IN', 0);
  INSERT INTO DTX VALUES ('Ccosto', 'A', '01', 'Norte'), ('Ccosto', 'B', '01', 'Sur');
  INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) VALUES ('T1', 'Niño & Cía'), ('T2', 'D''Luca');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2024', '02', '1', '', 'A', 1, 2, 0), ('02', '2024', '02', '4', '', 'A', 0, 0, 9),
    ('01', '2024', '01', '4', '', 'A', 0, 0, 1000), ('01', '2024', '01', '4135', 'T1', 'A', 0, 0, 1000),
    ('01', '2024', '01', '7', '', 'A', 0, 30, 0),
    ('01', '2024', '02', '4', '', 'A', -1000, 10, 530), ('01', '2024', '02', '4', '', 'B', 0, 0, 200.55),
    ('01', '2024', '02', '41', '', 'A', -1000, 10, 510), ('01', '2024', '02', '41', '', 'B', 0, 0, 200.55),
    ('01', '2024', '02', '4135', 'T1', 'A', -1000, 10, 410), ('01', '2024', '02', '4135', 'T2', 'A', 0, 0, 100),
    ('01', '2024', '02', '4135', 'T2', 'B', 0, 0, 200.55), ('01', '2024', '02', '4210', '', 'A', 0, 0, 20),
    ('01', '2024', '02', '5', '', 'B', 40, 60, 0), ('01', '2024', '02', '51', '', 'B', 40, 60, 0),
    ('01', '2024', '02', '5105', 'T1', 'B', 40, 60, 0),
    ('01', '2024', '02', '6', '', 'B', 0, 300, 0), ('01', '2024', '02', '6135', '', 'B', 0, 300, 0),
    ('01', '2024', '02', '8', '', 'B', 0, 0, 7), ('01', '2024', '02', '8105', '', 'B', 0, 0, 7);
  INSERT INTO PGGR VALUES ('01', 'P', 'Plan');
  INSERT INTO PGRI VALUES ('01', 'VENTAS', 'CCosto'), ('02', 'SUELDOS', 'Area');
  INSERT INTO PGMD (COMPANIA, PRESUPUESTO, CUENTA, ANO, MES, RUBRO, CCOSTO, AREA, VALOR) VALUES
    ('01', 'P', '4135', '2024', '02', 'VENTAS', 'A', '', -450), ('01', 'P', '4135', '2024', '02', 'VENTAS', 'B', '', -150),
    ('01', 'P', '4135', '2024', '02', 'VENTAS', 'C', '', -9), ('01', 'Q', '4135', '2024', '02', 'VENTAS', 'A', '', -9),
    ('01', 'P', '4135', '2023', '12', 'VENTAS', 'A', '', -2000), ('01', 'P', '4135', '2023', '11', 'VENTAS', 'A', '', -9),
    ('01', 'P', '4135', '2024', '03', 'VENTAS', 'A', '', -9), ('02', 'P', '4135', '2024', '02', 'VENTAS', 'A', '', -9),
    ('01', 'P', '5105', '2024', '02', 'SUELDOS', 'A', 'X', 25), ('01', 'P', '5105', '2024', '02', 'SUELDOS', 'B', 'Y', 30);
)";

inline const std::string kFebruary = " --set GLO:ANO=2024 --set GLO:MES=02 ";
inline const std::string kAgainstBudget = " --set LOC:COMPARATIVO=1 --set GLO:PRESUPUESTO=P ";
inline const std::string kZero = "000000000000.00,";

/// The cells of a text-file line, each of which ends in a comma.
inline Lines Cells(const std::string& line) { return Split(line, ','); }

/// The text line's runs of cells, one after another: a group's, then the next one's.
inline Lines Runs(std::initializer_list<Lines> runs) {
  Lines cells;
  for (const Lines& run : runs) cells.insert(cells.end(), run.begin(), run.end());
  return cells;
}

class IncomeTest : public testing::Test {
 protected:
  Lines Body(const std::string& words, const char* end_of_header = "Ref - Vorb2:") {
    return books.Body(words, end_of_header);
  }

  Books books{kIncomeBooks};
};

}  // namespace talverin::test
