#pragma once

#include <string>

#include "classification/heading.h"
#include "frame/accounts.h"
#include "frame/balance.h"
#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"

namespace talverin::balances {

/// One period's balances, summed by account or row by row with their movements: what the trial balance and the
/// ledger and balances have in common.
class BalanceListing : public ReportProcedure {
 protected:
  struct Form {
    std::string procedure;
    const char* frame_line;
    const char* department_caption;  ///< In a group's heading.
    const char* class_code_picture;
    const char* reference_picture;
  };

  enum LineKind { kGroupLine = 1, kAccountLine = 2, kThirdPartyLine = 4, kMovementLine = 8 };

  struct Values {
    ClassificationHeading group;
    std::string NOMCUENTA;
    Balance line;
    Balance totals;  ///< Over the one-digit accounts.
    std::string COMPROBANTE, DOCUMENTO, REFERENCIA, DATALLEMCH;
    Date FECHAMCH;
    Sides movement;
  };

  explicit BalanceListing(const Form& form);

  void Init() override;

  virtual PageHeader Header() = 0;

  /// The end of the text-file line.
  virtual TextLine TotalsColumns() = 0;

  /// Whether the summary leaves out the account whose sums are in `loc.line`.
  virtual bool IsLeftOut() const { return false; }

  /// Whether the summary, too, sets off the accounts of one or two digits.
  virtual bool SummaryHasClassLines() const { return true; }

  virtual void LinePrinted(LineKind /*kind*/) {}
  virtual void PrintTotals() = 0;

  Values loc;

 private:
  // The layout.
  Layout BuildLayout() final;
  TextLine TextColumns() final;
  Row AmountsRow(Picture code_picture);
  Band MovementHeading();
  Band MovementLine();

  // The accounting.
  View Driver() final { return PeriodDriver(); }
  void TakeRecord() final;
  void BuildTrialBalance();
  void PrintSummaryBalance(const Level& level);
  void FetchFirstClassifiedRow(const Sql& account_rows);
  void PrintDetailedBalance(const Level& level);
  void PrintAccountLine(const Band& band);
  void PrintThirdPartyLine();
  void PrintAccountMovements();

  const Form form_;
  std::string account_with_movements_;
  CarriedMovements movements_;

  Band class_line_{AmountsRow(form_.class_code_picture).Bold().SpaceAbove(40)};
  Band account_line_{AmountsRow("s11")};
  Band movement_heading_ = MovementHeading();
  Band movement_line_ = MovementLine();
};

}  // namespace talverin::balances
