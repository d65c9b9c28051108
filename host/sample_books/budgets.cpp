/*
 * Makes up budgets from what was actually posted, so that the two stay comparable. InsertBudgets
 * writes the definitions; InsertBudgetAmounts groups the bookkeeper's balances into budget lines,
 * nets them and writes a rounded figure for each. The amounts must be taken before ClosePeriod,
 * which clears the period's debits and credits.
 */
#include "host/sample_books/budgets.h"

namespace talverin::sample {
namespace {

struct BudgetLine {
  auto operator<=>(const BudgetLine&) const = default;

  std::string budget, account, item, cost_centre, subgroup;
};

BudgetLine LineOf(const BalanceKey& key) {
  const char* budget = key.account.size() == 4 ? "MAYOR" : "BASE";
  // The product test comes first, so an account under 51 that carries a product still goes to
  // PRODUCTOS. Fields left out stay empty, which merges the balances that differ only in them.
  if (key.product) return {budget, key.account, "PRODUCTOS", key.unit->cost_centre, key.product->subgroup};
  if (key.account.starts_with("51")) return {budget, key.account, "CENTROS", key.unit->cost_centre};
  return {budget, key.account, "GENERAL"};
}

// Takes 105 percent and cuts it to whole ten thousands, towards zero for either sign. An actual of
// 123,456 pesos gives 129,628.80, and so 120,000.
Amount RoundFigureNear(Amount actual) {
  constexpr std::int64_t kTenThousandPesos = 1'000'000;
  return Amount::FromCents(actual.Percent(105).cents() / kTenThousandPesos * kTenThousandPesos);
}

}  // namespace

void InsertBudgets(Transaction& books, const std::string& company) {
  books.Insert(pggr = {company, "BASE", "Presupuesto por cuenta auxiliar"});
  books.Insert(pggr = {company, "MAYOR", "Presupuesto por cuenta de mayor"});
  books.Insert(pgri = {company, "PRODUCTOS", "Ccosto"});
  books.Insert(pgri = {company, "PRODUCTOS", "SubGrupo"});
  books.Insert(pgri = {company, "CENTROS", "Ccosto"});
}

void InsertBudgetAmounts(Transaction& books, const Bookkeeper& bookkeeper) {
  std::map<BudgetLine, Amount> actuals;
  for (const auto& [key, sums] : bookkeeper.balances()) {
    // The comparison is of text, so it admits accounts whose first digit is 4 or higher. The two
    // lengths feed separate budgets, which keeps a parent and its children from adding up in one.
    const bool is_budgeted = key.account >= "4" && (key.account.size() == 4 || key.account.size() == 8);
    if (is_budgeted) actuals[LineOf(key)] += sums.debits - sums.credits;
  }
  const CPC& period = bookkeeper.period();
  for (const auto& [line, actual] : actuals) {
    books.Insert(pgmd = {.COMPANIA = period.COMPANIA,
                         .PRESUPUESTO = line.budget,
                         .CUENTA = line.account,
                         .ANO = period.ANO,
                         .MES = period.MES,
                         .RUBRO = line.item,
                         .CCOSTO = line.cost_centre,
                         .SUBGRUPO = line.subgroup,
                         .VALOR = RoundFigureNear(actual)});
  }
}

}  // namespace talverin::sample
