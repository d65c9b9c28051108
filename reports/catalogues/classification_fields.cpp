/*
 * Describes the fields by which cities, accounts and third parties can be classified. Each entry
 * joins a label and a column name to an optional lookup, an optional pair of switched codes and an
 * optional function that describes the current record's group. The row editor uses the lookup and
 * the codes, the break builder uses the description, and both find their entry by label.
 */
#include "reports/catalogues/classification_fields.h"

#include "platform/data/fetch.h"
#include "platform/runtime/text.h"

namespace talverin::catalogues {
namespace {

using Description = std::optional<std::string>;

// The same lookup, giving another field of the row that is picked.
CodeSource Giving(Field field, CodeSource source) {
  // source is a copy, so redirecting it does not alter the lookup it came from.
  source.code = field;
  return source;
}

// The current city's department is read into the shared dep record, which serves for both the
// department's name and its country. The reference shows whatever dep holds, so it changes with
// the next read.
const DEP& DepartmentOfCity() {
  Read(dep, {ciu.DPTO});
  return dep;
}

Description DescribeDepartment() { return DepartmentOfCity().NOMBRE; }
Description DescribeCountry() { return DepartmentOfCity().PAIS; }
// A city that is not found gives an empty description, which is still a description; std::nullopt,
// as in NoDescription, means there is none.
Description DescribeCity() { return Read(ciu, {pro.CIUDAD}) ? ciu.NOMBRE : ""; }
Description DescribeClass() { return Read(cla, {pro.CLASE}) ? cla.DESCRIPCION : ""; }
Description NoDescription() { return std::nullopt; }

Description DescribeType() {
  // A recognized type is its own description, in capitals: "Detalle" gives "DETALLE". Other values
  // give none.
  if (SameText(cue.TIPO, "Suma") || SameText(cue.TIPO, "Detalle")) return Upper(cue.TIPO);
  return std::nullopt;
}

Description DescribeNature() {
  if (SameText(cue.NATURALEZA, "DB")) return "DEBITO";
  if (SameText(cue.NATURALEZA, "CR")) return "CREDITO";
  return std::nullopt;
}

}  // namespace

const ClassificationFields& CityFields() {
  // The table is built once, on the first call, and lasts until the program ends, so pointers
  // returned by FindByLabel into it stay valid.
  static const ClassificationFields kFields{
      {"Codigo", "CIU:CIUDAD", Cities},
      {"Nombre", "CIU:NOMBRE"},
      {"Departamento", "CIU:DPTO", Departments, {}, DescribeDepartment},
      {"Pais", "DEP:PAIS", [] { return Giving(dep.PAIS, Departments()); }, {}, DescribeCountry},
  };
  return kFields;
}

const ClassificationFields& AccountFields() {
  // The redirected lookups are wrapped in lambdas so that the source is made when an editor asks
  // for it, not when the table is built.
  static const ClassificationFields kFields{
      {"Codigo", "CUE:Cuenta", Accounts},
      {"Nombre", "CUE:NomCuenta", [] { return Giving(cue.NOMCUENTA, Accounts()); }},
      {"Tipo", "CUE:Tipo", nullptr, {{"Detalle", "D"}, {"Suma", "S"}}, DescribeType},
      {"Nemonico", "CUE:Nemonico", [] { return Giving(cue.NEMONICO, Accounts()); }},
      {"Naturaleza", "CUE:naturaleza", nullptr, {{"DB", "DB"}, {"CR", "CR"}}, DescribeNature},
  };
  return kFields;
}

const ClassificationFields& ThirdPartyFields() {
  // NoDescription and an omitted last entry are not the same. "Forma de Pago" has a function, so
  // it can break the report, though without a description; "Nit" has none and never does.
  static const ClassificationFields kFields{
      {"Tercero", "PRO:IDTERCERO", ThirdParties},
      {"Razon Social", "PRO:RAZONSOCIAL", [] { return Giving(pro.RAZONSOCIAL, ThirdParties()); }},
      {"Nit", "PRO:NIT", [] { return Giving(pro.NIT, ThirdParties()); }},
      {"Ciudad", "PRO:CIUDAD", Cities, {}, DescribeCity},
      {"Representate Legal", "PRO:R_LEGAL", [] { return Giving(pro.R_LEGAL, ThirdParties()); }},
      {"Clase", "PRO:CLASE", ThirdPartyClasses, {}, DescribeClass},
      {"Regimen del Iva", "PRO:REGIMENIVA", nullptr, {}, NoDescription},
      {"Forma de Pago", "PRO:FORMAPAGO", nullptr, {}, NoDescription},
  };
  return kFields;
}

// Returns the first entry with the label, or null, which callers must test before using it.
const ClassificationField* FindByLabel(const ClassificationFields& fields, std::string_view label) {
  for (const ClassificationField& field : fields) {
    if (SameText(field.label, label)) return &field;
  }
  return nullptr;
}

}  // namespace talverin::catalogues
