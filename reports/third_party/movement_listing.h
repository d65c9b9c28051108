#pragma once

#include <functional>

#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"
#include "reports/third_party/columns.h"

namespace talverin::third_party {

/// What the balances by third party and the annexes share: a list of movements, with the line of an account and
/// that of a third party before their own.
class MovementListing : public ReportProcedure {
 protected:
  struct Values {
    std::string TERCERO, NOMCUENTA;
    Balance third_party, account, totals;
    Sides movement;
  };

  MovementListing(std::string procedure, AmountColumns columns, Picture detail_picture);

  View Driver() override { return LogoDriver(); }

  /// Prints the lines that "FROM MCH WHERE ..." selects. `print_balances` runs before each, with it in `mch`.
  void PrintMovements(const Sql& movements, const Sql& order, const std::function<void()>& print_balances);

  // What the next line of each kind shows.
  void SetThirdParty(const std::string& code, const Balance& balance);
  void SetAccount(const std::string& code, const Balance& balance);

  /// The periods, and the account that the page starts in.
  std::vector<Source> Subtitles(Source first_year, Source first_month, Source last_year, Source last_month);
  std::vector<Cell> MovementCaptions() const;
  Row NamedBalance(std::string& name, Balance& balance, int indent = 0) const;
  Band TotalsLine(const char* caption);

  // Parts of the text-file line.
  TextLine ThirdPartyText();
  TextLine AccountText();
  TextLine MovementText();

  Values loc;
  const AmountColumns columns_;

 private:
  Band MovementLine(Picture detail_picture);

  Band movement_line_;
};

}  // namespace talverin::third_party
