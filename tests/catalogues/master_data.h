#pragma once

#include <gmock/gmock.h>

#include "tests/support/books.h"

namespace talverin::test {

// Departments sort differently by code, name and country. One city has no department, one third party neither
// city nor class, and two names share more characters than a bound keeps.
inline constexpr const char* kMasterData = R"(
  INSERT INTO DEP VALUES ('05', 'Nariño', 'Colombia'), ('08', 'Atlántico', 'Colombia'), ('90', 'Zulia', 'Bolivia');
  INSERT INTO CIU VALUES ('05002', '05', 'Ipiales'), ('05001', '05', 'Pasto'), ('08001', '08', 'Barranquilla'),
    ('90001', '90', 'L''Isla'), ('77001', '77', 'Ñame');
  INSERT INTO PUC VALUES ('1', 'Disponible'), ('15', 'Bienes'), ('2', 'Pasivo'), ('3', 'Capital'), ('a1', 'Auxiliar');
  INSERT INTO CLA VALUES ('CL', 'Clientes');
  INSERT INTO PRO (IDTERCERO, NIT, RAZONSOCIAL, R_LEGAL, CIUDAD, CLASE, FORMAPAGO, DIRECCION, TELEFONOS, FAX, BANCO,
                   CUENTA) VALUES
    ('T1', '800', 'Comercializadora de Alimentos', 'Ana Peña', '08001', 'CL', 'Contado', 'Calle 1', '555', '556', '07',
     '12-3'),
    ('T2', '700', 'D''Luca Niño', 'Luis Gil', '05001', 'CL', 'Crédito', 'Calle 2', '', '', '', ''),
    ('T3', '900', 'Comercializadora del Norte', 'Eva Paz', '99999', 'ZZZ', 'Contado', '', '', '', '', '');
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO, NATURALEZA, PYG, INDICES, RETENCION, CPTORETEN, CIERRE, AJUSTE,
                   INVENTARIOS) VALUES
    ('01', '1', 'Activo', 'Suma', 'DB', 'NO', 0, 2, '', 0, 0, 0),
    ('01', '130', 'Deudores', 'Suma', 'DB', 'NO', 1, 0, '', 0, 0, 0),
    ('01', '13050501', 'Clientes', 'detalle', 'DB', 'NO', 1, 1, 'R1', 1, 0, 1),
    ('01', '4135', 'Ventas', 'Detalle', 'cr', 'IN', 0, 0, '', 0, 1, 0),
    ('02', '2', 'Ajena', 'Suma', 'CR', 'NO', 0, 0, '', 0, 0, 0);
  INSERT INTO TRC VALUES ('01', 'Tercero', 'Por tercero', 'T-'), ('01', 'Ccosto', 'Por centro', 'C-');
  INSERT INTO CUI (COMPANIA, CUENTA, INDICE, PRIORIDAD) VALUES ('01', '130', 'Otro', 4),
    ('01', '13050501', 'Tercero', 1), ('01', '13050501', 'Ccosto', 2), ('01', '4135', 'Ccosto', 3),
    ('02', '4135', 'Tercero', 9);
  INSERT INTO CUEF VALUES ('01', '13050501', '4135'), ('01', '13050501', '2');
  INSERT INTO CUZ VALUES ('01', '13050501', '1'), ('01', '1', '1');
  INSERT INTO DTS VALUES ('Ubicacion', 'A', 'Sur'), ('Ubicacion', 'B', 'Norte'), ('Depto', 'C', 'Compras');
  INSERT INTO DTX VALUES ('Ccosto', '1', '01', 'Ventas'), ('Ccosto', '2', '01', 'Planta'), ('Ccosto', '3', '02', 'Otra');
  UPDATE CPC SET CERRADO = 1, AJUSTADO = 2, PAAG = 0.456 WHERE MES = '12';
  UPDATE CPC SET CERRADO = 2, AJUSTADO = 1 WHERE MES = '01';
)";

}  // namespace talverin::test
