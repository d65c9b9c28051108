/*
 * Describes the dimensions in one table and derives from it both the lookups by name and the
 * balance key, as pieces of a row, as one string and as SQL columns. The key builders walk the
 * table in its own order, so a row's pieces and the columns agree place by place. Lookups return
 * pointers into the table, which last as long as the program and can be compared to tell
 * dimensions apart.
 */
#include "frame/dimensions.h"

#include "platform/runtime/text.h"

namespace talverin {
namespace {

// The order matters beyond this table: JoinedDimensions has to give the same expression that
// SACRANGO holds.
constexpr Dimension kDimensions[] = {
    {"Ubicacion", "Ubicaciones", " Ubicacion : ", "UBICACION", "UBICACION", &SAC::UBICACION, &MCH::UBICACION},
    {"Tercero", "Terceros", nullptr, "IDTERCERO", "IDTERCERO", &SAC::IDTERCERO, &MCH::IDTERCERO},
    {"Ccosto", "Ccosto", " Ccosto : ", "CCOSTO", "CENTROCOSTO", &SAC::CCOSTO, &MCH::CCOSTO},
    {"Area", "Areas", " Area : ", "AREA", "AREA", &SAC::AREA, &MCH::AREA},
    {"Depto", "Deptos", " Depto : ", "DPTO", "DEPTO", &SAC::DPTO, &MCH::DPTO},
    {"Producto", "Productos", " Producto : ", "PRODUCTO", "PRODUCTO", &SAC::PRODUCTO, &MCH::PRODUCTO},
    {"Grupo", "Grupos", " Grupo : ", "GRUPO", "GRUPO", &SAC::GRUPO, &MCH::GRUPO},
    {"SubGrupo", "SubGrupos", " SubGrupo : ", "SUBGRUPO", "SUBGRUPO", &SAC::SUBGRUPO, &MCH::SUBGRUPO},
    {"Seccion", "Secciones", " Seccion : ", "SECCION", "SECCION", &SAC::SECCION, &MCH::SECCION},
    {"Sucursal", "Sucursales", " Sucursal : ", "SUCURSAL", "SUCURSAL", &SAC::SUCURSAL, &MCH::SUCURSAL},
    {"Proyecto", "Proyectos", nullptr, "PROYECTO", "PROYECTO", &SAC::PROYECTO, &MCH::PROYECTO},
};

}  // namespace

std::span<const Dimension> Dimensions() { return kDimensions; }

const Dimension* FindDimension(std::string_view label) {
  for (const Dimension& dimension : kDimensions) {
    if (SameText(dimension.label, label) || SameText(dimension.plural, label)) return &dimension;
  }
  return nullptr;
}

const Dimension* FindDimensionOfColumn(std::string_view qualified_column) {
  // With no separator, find_first_of gives npos, and npos + 1 wraps to 0, which keeps the whole
  // name. In "MCH:ccosto" the colon is at 3, so the name starts at 4.
  const std::string_view column = qualified_column.substr(qualified_column.find_first_of(".:") + 1);
  for (const Dimension& dimension : kDimensions) {
    if (SameText(dimension.column, column) || SameText(dimension.picker_column, column)) return &dimension;
  }
  return nullptr;
}

std::string BalanceKeyOf(const SAC& row) {
  std::string key;
  // The zero keeps "1","23" apart from "12","3". Here the last piece gets one too, unlike in
  // JoinedDimensions.
  for (const std::string_view piece : BalanceKeyPieces(row)) key.append(piece).append(1, '\0');
  return key;
}

// The pieces are views into the row's own strings, so they hold only while the row lives
// unchanged.
std::array<std::string_view, 2 + kDimensionCount> BalanceKeyPieces(const SAC& row) {
  static_assert(std::size(kDimensions) == kDimensionCount);
  std::array<std::string_view, 2 + kDimensionCount> pieces{row.COMPANIA, row.CUENTA};
  for (std::size_t at = 0; at < kDimensionCount; ++at) pieces[at + 2] = row.*kDimensions[at].balance;
  return pieces;
}

Sql BalanceKeyColumns() { return Sql("SAC.COMPANIA,SAC.CUENTA,?", DimensionColumns()); }

Sql JoinedDimensions() {
  std::string joined;
  for (const Dimension& dimension : kDimensions)
    joined += (joined.empty() ? "(SAC." : " || char(0) || SAC.") + std::string(dimension.column);
  return Sql::Trusted(joined + ")");
}

Sql DimensionColumns() {
  Sql columns;
  for (const Dimension& dimension : kDimensions)
    columns.AddToList(Sql("SAC.?", Sql::Trusted(dimension.column)));
  return columns;
}

}  // namespace talverin
