#pragma once

#include <string>
#include <vector>

#include "frame/dimensions.h"
#include "platform/data/classification_queue.h"
#include "platform/data/sql.h"

/// The pieces of the ledgers' statements over the balances. Those about the classification are empty unless
/// "Clasificado ?" is ticked, whatever the queue holds.
namespace talverin::ledgers {

/// The condition for GLO:ANO and GLO:MES, and for the range from there to the final period.
Sql ChosenPeriod();
Sql ChosenPeriodRange();

/// The same range for a walk in the order of the period index.
Sql ChosenPeriodRangeByPeriodIndex();

/// "FROM SAC WHERE ...": the user's company in those periods.
Sql CompanyRows(const Sql& periods);

/// The same over the posting accounts alone, within the range of accounts.
Sql PostingRows(const Sql& periods);

/// The condition for the account and period in `sac`, and "FROM SAC WHERE" with it.
Sql AccountInHand();
Sql RowsOfAccountInHand();

/// "SAC.AREA >= 'a' AND SAC.AREA <= 'b'", the bounds in the case that they were typed in.
Sql TypedRangeOf(const QCL& chosen);

/// " AND " and the range of each chosen row, as typed or in upper case.
Sql TypedRanges();
Sql UpperCaseRanges();

/// The chosen dimensions, the outermost first.
std::vector<const Dimension*> ChosenDimensions();

/// " AND SAC.CCOSTO = 'A'", with the row's value.
Sql SameValue(const Dimension& dimension, const SAC& row);

/// Restricts a statement to the row's values of the chosen dimensions, the third party included.
Sql AppendRowClassification(Sql statement, const SAC& row);

/// The rows behind the account line of the row in `sac`, restricted in that way.
Sql RowsOfAccountPeriod();

/// Leaves in GLO:SQL the list of the period's accounts that have rows within the ranges, and answers the
/// statement that counts them.
Sql BuildAccountListQuery(const Sql& ranges);

/// One account's rows within the ranges, ordered by a dimension if one is given, then by the classification.
Sql BuildAccountRowsQuery(const std::string& account, const Sql& ranges, const Dimension* first);

}  // namespace talverin::ledgers
