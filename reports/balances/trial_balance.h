/*
 * Declares a report that keeps its current row in one set of values, loc, which the accounting
 * methods fill and the printed bands, text columns and export columns show. The layout half only
 * binds those fields to places on the page, so a value must be in loc before its band is printed.
 */
#pragma once

#include "classification/heading.h"
#include "frame/accounts.h"
#include "frame/balance.h"
#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"

namespace talverin {

/// "Balance de Prueba": one period's balances, summed by account or row by row with their movements.
class TrialBalance : public ReportProcedure {
 public:
  TrialBalance();

 private:
  // The values are powers of two so that kinds can be combined in a mask: kAccountLine |
  // kThirdPartyLine is 2 | 4 = 6, which does not overlap kMovementLine, 8.
  enum ExportedLine { kGroupLine = 1, kAccountLine = 2, kThirdPartyLine = 4, kMovementLine = 8 };

  struct Values {
    ClassificationHeading group;
    std::string NOMCUENTA;
    Balance line;
    Balance totals;
    std::string COMPROBANTE, DOCUMENTO, REFERENCIA, DATALLEMCH;
    Date FECHAMCH;
    Sides movement;
  };

  // The layout.
  Layout BuildLayout() override;
  TextLine TextColumns() override;
  void DefineExportColumns();
  Row AmountsRow(Picture code_picture);
  Band MovementHeading();
  Band MovementLine();
  Band TotalsLine();

  // The accounting.
  void Init() override;
  View Driver() override { return PeriodDriver(); }
  void TakeRecord() override;
  void BuildTrialBalance();
  void PrintSummaryBalance(const Level& level);
  void FetchFirstClassifiedRow(const Sql& account_rows);
  void PrintDetailedBalance(const Level& level);
  void PrintAccountLine();
  void PrintThirdPartyLine();
  void PrintAccountMovements();
  void PrintLine(const Band& band, ExportedLine kind);

  Values loc;
  std::string exported_group_;
  std::string account_with_movements_;
  CarriedMovements movements_;

  // Members are initialized in the order of their declaration, and these bands refer to fields of
  // loc, so they have to stay below it.
  Band class_line_{AmountsRow("s12").Bold().SpaceAbove(40)};
  Band account_line_{AmountsRow("s11")};
  Band movement_heading_ = MovementHeading();
  Band movement_line_ = MovementLine();
  Band totals_line_ = TotalsLine();
};

}  // namespace talverin
