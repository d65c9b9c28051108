#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/database.h"

namespace talverin::sample {

/// What a posting account is broken down by, besides the location and cost centre that all of them carry.
enum Carries { kNothingMore = 0, kThirdParty = 1, kOrganisation = 2, kProduct = 4 };

int CarriedBy(std::string_view posting_account);

/// The account itself and those above it, the class first.
std::vector<std::string> AccountAndItsParents(const std::string& account);

/// The levels and the standard chart.
void InsertStandardChart(Transaction& books);

/// Only a company that asks for them gets the accounts of other expenses, the group "OT".
void InsertChart(Transaction& books, const std::string& company, bool with_other_expenses);

}  // namespace talverin::sample
