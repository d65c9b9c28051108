#pragma once

namespace talverin::test {

/// Assets of 1,000.25 against debts of 300, capital of 500 and a profit of 200.25 that is not yet in equity.
constexpr const char* kShop = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO, PYG) VALUES
    ('01', '1', 'Activo', 'Suma', 'NO'), ('01', '11', 'Disponible', 'Suma', 'NO'), ('01', '1105', 'Caja', 'Suma', 'NO'),
    ('01', '110505', 'General', 'Suma', 'NO'), ('01', '11050501', 'Principal', 'Detalle', 'no'),
    ('01', '119', 'Rara', 'Suma', 'NO'), ('01', '2', 'Pasivo', 'Suma', 'NO'), ('01', '3', 'Patrimonio', 'Suma', 'NO'),
    ('01', '36', 'Resultados', 'Suma', 'NO'), ('01', '3605', 'Utilidad', 'Detalle', 'NO'),
    ('01', '3610', 'Pérdida', 'Detalle', 'NO'), ('01', '4', 'Ingresos', 'Suma', 'IN'), ('01', '41', 'Ventas', 'Detalle', 'IN'),
    ('01', '5', 'Gastos', 'Suma', 'GA'), ('01', '8', 'De orden', 'Suma', 'NO'), ('02', '1', 'Ajena', 'Suma', 'NO');
  INSERT INTO VCT VALUES ('01', '3610', '3605');
  INSERT INTO CUZ VALUES
    ('01', '3605', '3'), ('01', '3605', '36'), ('01', '3605', '3605'), ('02', '3605', '3'),
    ('01', '3610', '3'), ('01', '3610', '36'), ('01', '3610', '3610');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, CCOSTO, SALDOINICIAL, DEBITOS, CREDITOS)
    SELECT '01', '2024', '02', * FROM (VALUES
      ('1', 'A', 800, 0, 50), ('1', 'B', 0, 250.25, 0), ('11', 'A', 800, 250.25, 50), ('1105', 'A', 800, 250.25, 50),
      ('110505', 'A', 800, 250.25, 50), ('11050501', 'A', 800, 250.25, 50), ('119', 'A', 0, 0, 0),
      ('2', 'A', -300, 0, 0), ('3', 'A', -500, 0, 0), ('4', 'B', 0, 0, 250.25), ('41', 'B', 0, 0, 250.25),
      ('5', 'A', 0, 50, 0), ('8', 'A', 77, 0, 0));
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, DEBITOS) VALUES ('01', '2024', '01', '1', 9), ('02', '2024', '02', '1', 9);
  INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, TIPO, VALOR) VALUES
    ('01', '2024', '02', '11050501', 'DB', 250.25), ('01', '2024', '02', '41', 'CR', 250.25),
    ('01', '2024', '02', '5', 'DB', 50), ('01', '2024', '02', '11050501', 'CR', 50),
    ('01', '2024', '01', '11050501', 'DB', 9), ('02', '2024', '02', '1', 'DB', 9);
)";

}  // namespace talverin::test
