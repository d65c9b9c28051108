#pragma once

namespace talverin::test {

/// Third parties, shared locations and cost centres of each company, with look-alikes in the wrong tables.
constexpr const char* kCodes = R"(
  INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) VALUES ('T1', 'Niño & Cía'), ('T2', 'D''Luca');
  INSERT INTO DTS VALUES ('Ubicacion', 'BOG', 'Bogotá'), ('Ubicacion', 'CAL', 'Cali'), ('Ccosto', 'A', 'De todos');
  INSERT INTO DTX VALUES ('Ccosto', 'A', '01', 'Norte'), ('Ccosto', 'B', '01', 'Sur'), ('Ccosto', 'C', '02', 'Ajeno');
)";

}  // namespace talverin::test
