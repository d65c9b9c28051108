#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "frame/balance.h"

/// The five groups that CUE:PYG sorts the accounts of an income statement into.
namespace talverin::income {

enum Group { kIncome, kExpenses, kCostOfSales, kProductionCost, kOtherExpenses };

inline constexpr std::array kGroups{kIncome, kExpenses, kCostOfSales, kProductionCost, kOtherExpenses};

template <class Element>
using PerGroup = std::array<Element, kGroups.size()>;

struct GroupNames {
  const char* code;
  const char *heading, *column, *total;
  const char *keyed_heading, *keyed_total;
  const char *reference_class, *reference_total;
};

const GroupNames& NamesOf(Group group);

/// None for "NO", and for any other code outside the statement.
std::optional<Group> FindGroup(std::string_view code);

/// The closing balance, positive on the side of the account's nature; for other expenses, on the opposite one.
Amount ValueByNature(const Balance& balance, const CUE& account, Group group);

/// What a group, or a whole statement, comes to.
struct Totals {
  Amount actual, budget;
};

/// For totals that are debit-positive: a profit is negative.
Totals SumOf(const PerGroup<Totals>& totals);

/// For totals by nature: a profit is positive.
Totals IncomeLessTheRest(const PerGroup<Totals>& totals);

/// The caption of a result in which a profit is positive.
const char* ProfitCaption(Amount profit);

}  // namespace talverin::income
