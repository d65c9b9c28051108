/*
 * Writes a chart of accounts from one table, kChart, both as the standard chart and as the chart
 * of a company. Much of a row is worked out from the digits of its code: the length gives the
 * level, the first digit the class and so the income group, and a few prefixes the exceptions. The
 * carries flags of a posting account choose its breakdowns; IndicesOf turns them into labels for
 * the tables, and CarriedBy hands them to callers by code.
 */
#include "host/sample_books/chart.h"

#include <algorithm>

#include "platform/data/tables.h"
#include "platform/runtime/text.h"

namespace talverin::sample {
namespace {

struct Account {
  std::string_view code;
  const char* name;
  int carries = kNothingMore;
};

// Must stay sorted by code as text, a heading before what lies under it, because CarriedBy does a
// binary search. A new posting account also needs its headings of 1, 2, 4 and 6 digits, since
// InsertCompanions writes rows that name them.
constexpr Account kChart[] = {
    {"1", "ACTIVO"},
    {"11", "DISPONIBLE"},
    {"1105", "CAJA"},
    {"110505", "Caja general"},
    {"11050501", "Caja principal"},
    {"110510", "Cajas menores"},
    {"11051001", "Caja menor de administración"},
    {"1110", "BANCOS"},
    {"111005", "Moneda nacional"},
    {"11100501", "Cuenta corriente"},
    {"13", "DEUDORES"},
    {"1305", "CLIENTES"},
    {"130505", "Nacionales"},
    {"13050501", "Clientes nacionales", kThirdParty},
    {"14", "INVENTARIOS"},
    {"1435", "MERCANCÍAS NO FABRICADAS POR LA EMPRESA"},
    {"143505", "Mercancías para la venta"},
    {"14350501", "Mercancías gravadas", kProduct},
    {"15", "PROPIEDADES, PLANTA Y EQUIPO"},
    {"1524", "EQUIPO DE OFICINA"},
    {"152405", "Muebles y enseres"},
    {"15240501", "Muebles de oficina"},
    {"1592", "DEPRECIACIÓN ACUMULADA"},
    {"159215", "Equipo de oficina"},
    {"15921501", "Depreciación de muebles"},
    {"17", "DIFERIDOS"},
    {"1705", "GASTOS PAGADOS POR ANTICIPADO"},
    {"170520", "Seguros y fianzas"},
    {"17052001", "Pólizas de seguro", kThirdParty},
    {"2", "PASIVO"},
    {"21", "OBLIGACIONES FINANCIERAS"},
    {"2105", "BANCOS NACIONALES"},
    {"210510", "Pagarés"},
    {"21051001", "Crédito de tesorería", kThirdParty},
    {"22", "PROVEEDORES"},
    {"2205", "NACIONALES"},
    {"220505", "Proveedores de mercancías"},
    {"22050501", "Proveedores nacionales", kThirdParty},
    {"23", "CUENTAS POR PAGAR"},
    {"2365", "RETENCIÓN EN LA FUENTE"},
    {"236540", "Compras"},
    {"23654001", "Retención por compras 2,5 %", kThirdParty},
    {"2370", "RETENCIONES Y APORTES DE NÓMINA"},
    {"237005", "Aportes a salud y pensión"},
    {"23700501", "Aportes por pagar"},
    {"24", "IMPUESTOS, GRAVÁMENES Y TASAS"},
    {"2408", "IMPUESTO SOBRE LAS VENTAS POR PAGAR"},
    {"240805", "IVA"},
    {"24080501", "IVA generado 19 %"},
    {"24080502", "IVA descontable 19 %"},
    {"3", "PATRIMONIO"},
    {"31", "CAPITAL SOCIAL"},
    {"3105", "CAPITAL SUSCRITO Y PAGADO"},
    {"310505", "Capital autorizado"},
    {"31050501", "Aportes de los socios"},
    {"36", "RESULTADOS DEL EJERCICIO"},
    {"3605", "UTILIDAD DEL EJERCICIO"},
    {"360505", "Utilidad del ejercicio"},
    {"36050501", "Utilidad del ejercicio"},
    {"3610", "PÉRDIDA DEL EJERCICIO"},
    {"361005", "Pérdida del ejercicio"},
    {"36100501", "Pérdida del ejercicio"},
    {"4", "INGRESOS"},
    {"41", "OPERACIONALES"},
    {"4135", "COMERCIO AL POR MAYOR Y AL POR MENOR"},
    {"413520", "Venta de productos"},
    {"41352001", "Ventas gravadas", kThirdParty | kOrganisation | kProduct},
    {"4155", "ACTIVIDADES EMPRESARIALES"},
    {"415550", "Asesoría y servicios"},
    {"41555001", "Servicios de instalación", kThirdParty | kOrganisation},
    {"42", "NO OPERACIONALES"},
    {"4210", "FINANCIEROS"},
    {"421005", "Intereses"},
    {"42100501", "Intereses bancarios", kThirdParty | kOrganisation},
    {"5", "GASTOS"},
    {"51", "OPERACIONALES DE ADMINISTRACIÓN"},
    {"5105", "GASTOS DE PERSONAL"},
    {"510506", "Sueldos"},
    {"51050601", "Sueldos de administración", kThirdParty | kOrganisation},
    {"5120", "ARRENDAMIENTOS"},
    {"512010", "Construcciones y edificaciones"},
    {"51201001", "Arriendo de oficinas", kThirdParty | kOrganisation},
    {"5130", "SEGUROS"},
    {"513025", "Incendio y sustracción"},
    {"51302501", "Seguros generales", kThirdParty | kOrganisation},
    {"5135", "SERVICIOS"},
    {"513530", "Energía eléctrica"},
    {"51353001", "Energía de las sedes", kThirdParty | kOrganisation},
    {"5160", "DEPRECIACIONES"},
    {"516015", "Equipo de oficina"},
    {"51601501", "Depreciación de muebles", kOrganisation},
    {"52", "OPERACIONALES DE VENTAS"},
    {"5235", "SERVICIOS"},
    {"523550", "Transporte, fletes y acarreos"},
    {"52355001", "Fletes a clientes", kThirdParty | kOrganisation},
    {"523560", "Publicidad y promoción"},
    {"52356001", "Campañas publicitarias", kThirdParty | kOrganisation},
    {"53", "NO OPERACIONALES"},
    {"5305", "FINANCIEROS"},
    {"530505", "Gastos bancarios"},
    {"53050501", "Comisiones bancarias", kThirdParty | kOrganisation},
    {"6", "COSTOS DE VENTAS"},
    {"61", "COSTO DE VENTAS Y DE SERVICIOS"},
    {"6135", "COMERCIO AL POR MAYOR Y AL POR MENOR"},
    {"613520", "Venta de productos"},
    {"61352001", "Costo de la mercancía vendida", kOrganisation | kProduct},
    {"7", "COSTOS DE PRODUCCIÓN"},
    {"72", "MANO DE OBRA DIRECTA"},
    {"7205", "SALARIOS"},
    {"720506", "Sueldos"},
    {"72050601", "Sueldos de instaladores", kThirdParty | kOrganisation},
    {"8", "OTROS EGRESOS"},
    {"81", "EXTRAORDINARIOS"},
    {"8105", "DONACIONES Y SANCIONES"},
    {"810505", "Donaciones"},
    {"81050501", "Donaciones a fundaciones", kThirdParty | kOrganisation},
};

// Total digits down to a level, not the digits it adds. The entries run in step with kLevelNames.
constexpr int kDigitsOfLevel[] = {1, 2, 4, 6, 8};
constexpr const char* kProfitAccount = "36050501";
constexpr const char* kLossAccount = "36100501";

bool IsPosting(const Account& account) { return account.code.size() == 8; }

// The class digit is the index: "41352001" gives '4' - '1' = 3, hence "IN". The code must not be
// empty and must start with 1 to 8, because nothing is checked and the array ends there.
std::string IncomeGroupOf(std::string_view code) {
  constexpr const char* kGroupOfClass[] = {"NO", "NO", "NO", "IN", "GA", "CM", "CT", "OT"};
  return kGroupOfClass[code.front() - '1'];
}

bool IsCreditByNature(std::string_view code) {
  // The loss for the year is a debit although the rest of class 3 is credit, so it has to be
  // tested before the class. Accumulated depreciation, 1592, is the opposite case in class 1.
  if (code.starts_with("3610")) return false;
  return code.starts_with("1592") || (code.front() >= '2' && code.front() <= '4');
}

// The first one groups the account's ledger.
std::vector<std::string> IndicesOf(const Account& account) {
  std::vector<std::string> indices;
  if (account.carries & kThirdParty) indices = {"Tercero"};
  // Without third parties the cost centre comes first, so 14350501 with its kProduct flag gives
  // Ccosto, Ubicacion, Producto, Grupo, SubGrupo.
  indices.insert(indices.end(), {"Ccosto", "Ubicacion"});
  if (account.carries & kOrganisation) indices.insert(indices.end(), {"Area", "Depto", "Seccion", "Sucursal"});
  if (account.carries & kProduct) indices.insert(indices.end(), {"Producto", "Grupo", "SubGrupo"});
  return indices;
}

// Prefix tests mark headings and posting accounts alike, while NEMONICO, INDICES and CIERRE are
// filled on posting accounts alone. CIERRE also needs an income group, so 41352001 closes and
// 11050501 does not.
CUE RowOf(const std::string& company, const Account& account) {
  const std::string_view code = account.code;
  const bool withholds = code.starts_with("236540");
  return {.COMPANIA = company,
          .CUENTA = std::string(code),
          .NOMCUENTA = account.name,
          .TIPO = IsPosting(account) ? "Detalle" : "Suma",
          .NEMONICO = IsPosting(account) ? Clip(Upper(Left(account.name, 10))) : "",
          .INVENTARIOS = code.starts_with("1435"),
          .INDICES = IsPosting(account),
          .RETENCION = withholds,
          .AJUSTE = code.starts_with("1524"),
          .CIERRE = IsPosting(account) && IncomeGroupOf(code) != "NO",
          .CPTORETEN = withholds ? "RC01" : "",
          .NATURALEZA = IsCreditByNature(code) ? "CR" : "DB",
          .PYG = IncomeGroupOf(code)};
}

void InsertCompanions(Transaction& books, const CUE& row, const Account& account) {
  int priority = 0;
  for (const std::string& label : IndicesOf(account)) {
    // Counts from 1, and the first label alone gets the flag: 13050501 has Tercero as 1, Ccosto as
    // 2 and Ubicacion as 3.
    ++priority;
    books.Insert(cui = {row.COMPANIA, row.CUENTA, label, priority == 1, priority});
  }
  // The account counts among those it affects: 11050501 gets five rows, for 1, 11, 1105, 110505
  // and itself.
  for (const std::string& affected : AccountAndItsParents(row.CUENTA)) {
    books.Insert(cuz = {row.COMPANIA, row.CUENTA, affected});
  }
  // Accounts of classes 4 to 8 name the profit account whatever the result; the vct row that
  // InsertChart adds ties the loss account to it.
  if (row.CIERRE) books.Insert(cuef = {row.COMPANIA, row.CUENTA, kProfitAccount});
}

}  // namespace

// Finds the first code not below the one asked for, without checking that it is the same. The
// argument must therefore be in kChart: a missing code would get its neighbour's flags, and one
// past the last would read beyond the end. "52355001" gives 3, third party plus organisation.
int CarriedBy(std::string_view posting_account) {
  return std::partition_point(std::begin(kChart), std::end(kChart),
                              [&](const Account& account) { return account.code < posting_account; })
      ->carries;
}

std::vector<std::string> AccountAndItsParents(const std::string& account) {
  std::vector<std::string> accounts;
  // substr stops at the end of the text, so the account must have eight digits: "1105" would give
  // 1, 11 and then 1105 three times.
  for (const int digits : kDigitsOfLevel) accounts.push_back(account.substr(0, digits));
  return accounts;
}

void InsertStandardChart(Transaction& books) {
  constexpr const char* kLevelNames[] = {"Clase", "Grupo", "Cuenta", "Subcuenta", "Auxiliar"};
  for (int level = 0; level < std::ssize(kLevelNames); ++level) {
    books.Insert(nvl = {level + 1, kLevelNames[level], 1, kDigitsOfLevel[level]});
  }
  for (const Account& account : kChart) {
    // Leaves out the posting accounts and the whole of class 8: 110505 goes in, 11050501 and 8105
    // do not.
    const bool is_standard = !IsPosting(account) && IncomeGroupOf(account.code) != "OT";
    if (is_standard) books.Insert(puc = {std::string(account.code), account.name});
  }
}

void InsertChart(Transaction& books, const std::string& company, bool with_other_expenses) {
  for (const Account& account : kChart) {
    CUE row = RowOf(company, account);
    if (row.PYG == "OT" && !with_other_expenses) continue;
    books.Insert(row);
    if (IsPosting(account)) InsertCompanions(books, row, account);
  }
  books.Insert(vct = {company, kLossAccount, kProfitAccount});
  // With all three flags set, IndicesOf gives its full list of ten labels. It does not look at the
  // code, which stays empty here.
  for (const std::string& label : IndicesOf({.carries = kThirdParty | kOrganisation | kProduct})) {
    books.Insert(trc = {company, label, "Saldos por " + label, "Codigo"});
  }
  constexpr std::pair<const char*, const char*> kGroupings[] = {
      {"CXC", "13050501"}, {"CXP", "22050501"}, {"CXP", "23654001"}, {"ING", "41352001"}, {"ING", "41555001"},
      {"ING", "42100501"}, {"EGR", "51201001"}, {"EGR", "51353001"}, {"EGR", "52355001"}, {"EGR", "52356001"}};
  // The accounts listed must exist for any company, which holds because none is of class 8.
  for (const auto& [grouping, account] : kGroupings) books.Insert(cugh = {company, grouping, account});
}

}  // namespace talverin::sample
