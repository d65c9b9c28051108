/*
 * Sums each run of balance rows by reading ahead, then counts its rows off as the report takes
 * them.
 */
#include "reports/balances/account_runs.h"

#include "classification/heading.h"
#include "platform/data/globals.h"

namespace talverin::balances {
namespace {

std::pair<std::string, std::string> RunOf(const SAC& row) {
  return {row.CUENTA, glo.CLASIFICADO ? ClassificationKey(row) : ""};
}

}  // namespace

AccountRuns::AccountRuns(const Sql& balance_rows)
    : rows_(Select(balance_rows, Record(ahead_).AllFields())), has_ahead_(rows_.Next()) {}

bool AccountRuns::TakeRow() {
  // For a run of three, the first call sums all three and returns true, the next two return false,
  // and the fourth reads on.
  const bool starts_run = rows_left_ <= 0;
  if (starts_run) {
    sum_ = {};
    for (const auto run = RunOf(ahead_); has_ahead_ && RunOf(ahead_) == run; has_ahead_ = rows_.Next()) {
      sum_ += BalanceOf(ahead_);
      ++rows_left_;
    }
  }
  --rows_left_;
  return starts_run;
}

}  // namespace talverin::balances
