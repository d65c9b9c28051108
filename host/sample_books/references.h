/*
 * Holds the fixed units, products and projects of the sample companies, which Business picks by
 * position, and declares the functions that store them as reference codes.
 */
#pragma once

#include <array>
#include <string>

#include "platform/data/database.h"

namespace talverin::sample {

/// A cost centre, and where it lies in the other dimensions of the organisation.
struct Unit {
  const char *cost_centre, *name, *location, *area, *department, *section, *branch;
};

struct Product {
  const char *code, *name, *group, *subgroup;
};

// Positions carry meaning: Business gives projects to position 1, "02", and derives a party's unit
// from its index. The array lives as long as the program, so a Deal can keep a pointer into it.
inline constexpr std::array<Unit, 6> kUnits{{{"01", "Administración", "BOG", "ADM", "FIN", "S1", "001"},
                                             {"02", "Ventas Bogotá", "BOG", "COM", "VEN", "S2", "001"},
                                             {"03", "Ventas Medellín", "MED", "COM", "VEN", "S2", "002"},
                                             {"04", "Ventas Cali", "CAL", "COM", "VEN", "S3", "003"},
                                             {"05", "Logística", "BOG", "OPE", "LOG", "S3", "001"},
                                             {"06", "Instalaciones", "MED", "OPE", "TEC", "S4", "002"}}};

// The opening stock of position n goes to the unit at position n, so there may not be more
// products than units.
inline constexpr std::array<Product, 4> kProducts{{{"P01", "Cemento gris", "G1", "SG1"},
                                                   {"P02", "Varilla de acero", "G1", "SG2"},
                                                   {"P03", "Pintura acrílica", "G2", "SG3"},
                                                   {"P04", "Cerámica para baño", "G2", "SG4"}}};

inline constexpr std::array kProjects{"PR01", "PR02"};

/// The reference tables, and the codes that all companies share.
void InsertSharedReferences(Transaction& books);
void InsertCompanyReferences(Transaction& books, const std::string& company);

}  // namespace talverin::sample
