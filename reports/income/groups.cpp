/*
 * Gives the statements the names of the five groups and the arithmetic that turns balances into
 * group values, totals and a result. Two sign conventions meet here: SumOf suits debit-positive
 * totals, while IncomeLessTheRest suits totals by nature, and its result fits ProfitCaption. The
 * name table is indexed by Group, so its rows have to keep the order of the enum.
 */
#include "reports/income/groups.h"

#include "platform/runtime/text.h"

namespace talverin::income {
namespace {

// clang-format off
constexpr PerGroup<GroupNames> kNames{{
    {"IN", "Ingresos", "Ingresos", "Total Ingresos ...",
           "INGRESOS", "TOTAL INGRESOS >>>",
           "INGRESO", "TOTAL INGRESOS"},
    {"GA", "Gastos", "Gastos", "Total Gastos ...",
           "GASTOS", "TOTAL GASTOS >>>",
           "GASTO", "TOTAL GASTOS"},
    {"CM", "Costo de Mercancia Vendida", "CMV", "Total Costo de Mercancia Vendida ...",
           "CMV", "TOTAL COSTO DE MERCANCIA VENDIDA >>>",
           "COSTO DE VENTAS", "TOTAL COSTO DE MERCANCIA"},
    {"CT", "Costos de Producción", "Costos de Producción", "Total Costo de Produccción ...",
           "COSTOS DE PRODUCCION", "TOTAL COSTOS DE PRODUCCION >>>",
           "COSTO DE OPERACION", "TOTAL COSTO DE OPERACION"},
    {"OT", "Otros Egresos", "Otros Egresos", "Total Otros Egresos ...",
           "OTROS EGRESOS", "TOTAL OTROS EGRESOS >>>",
           "OTROS EGRESOS", "TOTAL OTROS EGRESOS"},
}};
// clang-format on

}  // namespace

const GroupNames& NamesOf(Group group) { return kNames[group]; }

std::optional<Group> FindGroup(std::string_view code) {
  for (const Group group : kGroups) {
    if (SameText(kNames[group].code, code)) return group;
  }
  return std::nullopt;
}

Amount ValueByNature(const Balance& balance, const CUE& account, Group group) {
  // The second comparison flips the sign for other expenses: a "DB" account closing at 80 gives 80
  // under expenses and -80 under other expenses. A nature other than "DB" counts as credit.
  const bool debit_positive = (Clip(account.NATURALEZA) == "DB") != (group == kOtherExpenses);
  return debit_positive ? balance.Closing() : -balance.Closing();
}

Totals SumOf(const PerGroup<Totals>& totals) {
  Totals sum;
  for (const Totals& group : totals) {
    sum.actual += group.actual;
    sum.budget += group.budget;
  }
  return sum;
}

Totals IncomeLessTheRest(const PerGroup<Totals>& totals) {
  PerGroup<Totals> others = totals;
  // Blanked in a copy so that SumOf leaves income out: with income 1000 and 600 in the other
  // groups, the result is 400.
  others[kIncome] = {};
  const Totals rest = SumOf(others);
  return {totals[kIncome].actual - rest.actual, totals[kIncome].budget - rest.budget};
}

const char* ProfitCaption(Amount profit) {
  return profit.IsNegative() ? "PERDIDA EN EL EJERCICIO >>>>" : "UTILIDAD EN EL EJERCICIO >>>>";
}

}  // namespace talverin::income
