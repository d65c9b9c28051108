/*
 * Finds the budget amount that belongs to a balance row and sees that a total gains it only once.
 * The first row of an account loads all its amounts into a map keyed by dimension codes, and later
 * rows only look there. OfMonth and OfRange take the periods from the globals when they are
 * called, so those must be set first.
 */
#include "reports/income/budget.h"

#include <utility>

#include "frame/periods.h"
#include "platform/data/globals.h"
#include "platform/data/select.h"

namespace talverin::income {
namespace {

Sql MonthCondition(const std::string& year, const std::string& month) {
  return Sql("PGMD.ANO = ? AND PGMD.MES = ?", year, month);
}

Sql BudgetRows(const std::string& account, const Sql& periods) {
  return Sql("FROM PGMD WHERE PGMD.COMPANIA = ? AND PGMD.PRESUPUESTO = ? AND PGMD.CUENTA = ? AND ?", glo.CIAUSR,
             glo.PRESUPUESTO, account, periods);
}

std::string FetchBudgetItem(const SAC& row) {
  std::string item;
  SelectOne(Sql("SELECT PGMD.RUBRO ? LIMIT 1", BudgetRows(row.CUENTA, MonthCondition(row.ANO, row.MES))),
            {item}, kStopWithCode);
  return item;
}

std::vector<const Dimension*> FetchBudgetDimensions(const std::string& item) {
  std::vector<const Dimension*> dimensions;
  const Sql names("SELECT * FROM PGRI WHERE PGRI.COMPANIA = ? AND PGRI.RUBRO = ?", glo.CIAUSR, item);
  for (const PGRI& name : Select<PGRI>(names, kStopWithError)) {
    // A name that FindDimension does not know is left out and plays no part in the matching.
    if (const Dimension* dimension = FindDimension(name.INDICE)) dimensions.push_back(dimension);
  }
  return dimensions;
}

}  // namespace

Budget Budget::OfMonth() { return Budget(MonthCondition(glo.ANO, glo.MES)); }

Budget Budget::OfRange() {
  return Budget(PeriodRangeCondition("PGMD", {glo.ANO, glo.MES}, {glo.ANO_FINAL, glo.MES_FINAL}));
}

// If 500 is held for some codes, the first row with them gets 500 in both fields, and the second
// gets 500 as amount but nothing as uncounted. A row without a match gets nothing in either.
BudgetMatch Budget::FetchBudgetAmount(const SAC& row) {
  if (!accounts_.contains(row.CUENTA)) accounts_.emplace(row.CUENTA, ReadAmounts(row));
  Account& account = accounts_.at(row.CUENTA);
  const auto found = account.amounts.find(account.CodesOf(row));
  if (found == account.amounts.end()) return {};
  Account::Held& held = found->second;
  if (std::exchange(held.matched, true)) return {held.amount, {}};
  --account.unmatched;
  return {held.amount, held.amount};
}

bool Budget::Spent(const std::string& account) const {
  const auto found = accounts_.find(account);
  // An account that was read and has no budget counts as spent at once.
  return found != accounts_.end() && found->second.unmatched == 0;
}

// All at once: an account may have thousands of balance rows, and no index leads from one to its budget.
Budget::Account Budget::ReadAmounts(const SAC& row) const {
  Account account{.dimensions = FetchBudgetDimensions(FetchBudgetItem(row))};
  Amount amount;
  SAC codes;
  Sql columns("PGMD.VALOR");
  Fields fields{amount};
  // The codes are read into a SAC, so that CodesOf builds the same key for a budget row as for a
  // balance row. Columns and fields must be added in the same order.
  for (const Dimension* dimension : account.dimensions) {
    columns.AddToList(Sql("PGMD.?", Sql::Trusted(dimension->column)));
    fields.push_back(codes.*dimension->balance);
  }
  const Sql amounts("SELECT ? ?", columns, BudgetRows(row.CUENTA, periods_));
  // Budget rows with equal codes add up: 100 in one month and 150 in the next are held as 250.
  for (Rows rows = Select(amounts, fields, kStopWithCode); rows.Next();)
    account.amounts[account.CodesOf(codes)].amount += amount;
  account.unmatched = account.amounts.size();
  return account;
}

// Without dimensions the key is empty, so every row of the account matches one single amount.
Budget::Codes Budget::Account::CodesOf(const SAC& row) const {
  Codes codes;
  for (const Dimension* dimension : dimensions) codes.push_back(row.*dimension->balance);
  return codes;
}

}  // namespace talverin::income
