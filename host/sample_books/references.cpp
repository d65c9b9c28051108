/*
 * Fills the reference tables in two layers: codes that hold for all companies, written once, and
 * codes written again for each company. The number in the dtr row tells the layers apart, 0 for
 * shared and 1 for per company. InsertSharedReferences registers the tables of both layers, and
 * FillSampleBooks calls it before InsertCompanyReferences.
 */
#include "host/sample_books/references.h"

#include "platform/data/tables.h"

namespace talverin::sample {
namespace {

struct Code {
  const char *table, *code, *description;
};

// Has to contain the codes that kUnits, kProducts and kProjects refer to: unit "06", for example,
// needs MED, OPE, TEC and S4.
constexpr Code kSharedCodes[] = {{"Ubicacion", "BOG", "Bogotá"},
                                 {"Ubicacion", "CAL", "Cali"},
                                 {"Ubicacion", "MED", "Medellín"},
                                 {"Area", "ADM", "Administrativa"},
                                 {"Area", "COM", "Comercial"},
                                 {"Area", "OPE", "Operativa"},
                                 {"Depto", "FIN", "Financiero"},
                                 {"Depto", "LOG", "Logística"},
                                 {"Depto", "TEC", "Técnico"},
                                 {"Depto", "VEN", "Ventas"},
                                 {"Seccion", "S1", "Oficinas"},
                                 {"Seccion", "S2", "Mostrador"},
                                 {"Seccion", "S3", "Bodega"},
                                 {"Seccion", "S4", "Taller"},
                                 {"Grupo", "G1", "Obra gris"},
                                 {"Grupo", "G2", "Acabados"},
                                 {"SubGrupo", "SG1", "Cementos"},
                                 {"SubGrupo", "SG2", "Aceros"},
                                 {"SubGrupo", "SG3", "Pinturas"},
                                 {"SubGrupo", "SG4", "Enchapes"},
                                 {"Proyecto", "PR01", "Torres del Parque Sur"},
                                 {"Proyecto", "PR02", "Colegio La Cabaña"}};

// Kept apart from the shared codes because branches are stored per company. Unit::branch refers to
// these codes.
constexpr Code kBranches[] = {
    {"Sucursal", "001", "Principal"}, {"Sucursal", "002", "El Poblado"}, {"Sucursal", "003", "Chipichape"}};

}  // namespace

void InsertSharedReferences(Transaction& books) {
  for (const char* table : {"Ubicacion", "Area", "Depto", "Seccion", "Grupo", "SubGrupo", "Proyecto"}) {
    books.Insert(dtr = {table, 0});
  }
  // A table in this list gets its codes from InsertCompanyReferences, one in the list above from
  // kSharedCodes; a new table belongs in one of the two.
  for (const char* table : {"Ccosto", "Producto", "Sucursal"}) books.Insert(dtr = {table, 1});
  for (const Code& code : kSharedCodes) books.Insert(dts = {code.table, code.code, code.description});
}

// Adds 13 rows for a company: six cost centres, four products and three branches.
void InsertCompanyReferences(Transaction& books, const std::string& company) {
  for (const Unit& unit : kUnits) books.Insert(dtx = {"Ccosto", unit.cost_centre, company, unit.name});
  for (const Product& product : kProducts)
    books.Insert(dtx = {"Producto", product.code, company, product.name});
  for (const Code& code : kBranches) books.Insert(dtx = {code.table, code.code, company, code.description});
}

}  // namespace talverin::sample
