#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/dimensions.h"
#include "platform/data/globals.h"
#include "platform/data/select.h"

/// The movement lines behind the balance row in `sac`.
namespace talverin {

/// A movement's value in its column; the other one is zero.
struct Sides {
  bool RoundsToZero() const { return debit.RoundsToZero() && credit.RoundsToZero(); }
  Sides& operator+=(const Sides& other) { return *this = {debit + other.debit, credit + other.credit}; }

  Amount debit, credit;
};

Sides SidesOf(const MCH& line);

/// "FROM MCH WHERE ...": the lines of the row's account and period.
Sql MovementsOfAccount(const std::string& company = glo.CIAUSR);

/// Those of them that agree with the row in every dimension.
Sql MovementsOfBalanceRow(const std::string& company = glo.CIAUSR);

/// The same for the reports that compare only the dimensions which the account carries. Rows that agree in
/// those share their lines, and the first of them gets them all, so that none is listed twice.
class CarriedMovements {
 public:
  /// None when an earlier row got them. The rows of one account and classification must come one after another.
  std::optional<Sql> OfBalanceRow();

 private:
  void StartAccount();
  void AppendGroupAgreement(Sql& movements, const Dimension& dimension);

  std::optional<std::string> account_;
  std::vector<const Dimension*> carried_;
  std::set<std::string> listed_;
  std::map<std::string, int> row_counts_;  ///< By statement.
};

/// Reads those lines, each into the fields of `mch` that a listing prints.
Rows ReadMovements(const Sql& movements, Refusal refusal, const Sql& order = Sql("MCH.REFERENCIA1"));

}  // namespace talverin
