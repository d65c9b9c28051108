#pragma once

#include <array>
#include <map>

#include "frame/accounts.h"
#include "frame/balance.h"
#include "frame/skeletons/report_procedure.h"
#include "frame/skeletons/signatures.h"

namespace talverin::balances {

/// "Balance General": the classes 1 to 3 of the statement in GLO:SQL, with the period's result carried into
/// equity. Balances stay debit-positive, so liabilities and equity are negative.
class BalanceSheet : public ReportProcedure {
 public:
  BalanceSheet();

 private:
  struct Account {
    std::string NOMCUENTA;
    Amount balance;
  };

  struct Values {
    std::string NOMCUENTA;  ///< The account's code and name.
    Amount SALDO;
    Amount TOTAL;   ///< The balance of the last one-digit account.
    Amount VALOR1;  ///< Assets.
    Amount VALOR;   ///< Liabilities and equity.
  };

  // The layout.
  Layout BuildLayout() override;
  TextLine TextColumns() override;
  std::array<Band, 4> AccountLines();
  Band ClosingBand();

  // The accounting.
  void Init() override;
  View Driver() override { return PeriodDriver(); }
  void TakeRecord() override;
  void ComputeBalanceSheet();
  Amount LoadBalanceSheetRows(const Level& level);
  void PostResultToAccounts(Amount result);
  void PrintBalanceSheet();

  Values loc;
  std::map<std::string, Account> QSAC;  ///< By account code.
  Signatures signatures_;
  std::array<Band, 4> account_lines_ = AccountLines();
};

}  // namespace talverin::balances
