#pragma once

#include "host/sample_books/bookkeeper.h"

namespace talverin::sample {

/// "BASE" budgets the posting accounts, and "MAYOR" those of four digits.
void InsertBudgets(Transaction& books, const std::string& company);

/// Round figures near those of the bookkeeper's period, debit-positive like them.
void InsertBudgetAmounts(Transaction& books, const Bookkeeper& bookkeeper);

}  // namespace talverin::sample
