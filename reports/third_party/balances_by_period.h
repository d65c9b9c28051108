#pragma once

#include "classification/heading.h"
#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"
#include "reports/third_party/columns.h"

namespace talverin::third_party {

/// The older form of "Saldos por Tercero": each period apart, by classification, third party and account.
class BalancesByPeriod : public ReportProcedure {
 public:
  BalancesByPeriod();

 private:
  struct Values {
    int group_number = 0;  ///< The heading leaves empty values out, so it cannot tell every two groups apart.
    ClassificationHeading heading;
    std::string CAMPO, TERCERO, NOMCUENTA;
    Balance group, third_party, account;
    Sides movement;
    Balance account_lines, totals;
  };

  // The layout.
  Layout BuildLayout() override;
  TextLine TextColumns() override;
  Band GroupTotalLine();
  Band AccountLine();
  Band MovementLine();
  Band TotalsLine();

  // The accounting.
  void Init() override;
  View Driver() override { return PeriodDriver(glo.ANO_INCIAL, glo.MES_INICIAL); }
  bool ClassificationLeavesNothing() const override;
  void TakeRecord() override;
  void PrintThirdPartyRows();
  void StartGroup(const Balance& sum);
  void StartThirdParty(const Balance& sum);
  void PrintAccountLine(const Balance& sum);
  void PrintRowMovements();

  Values loc;

  Band group_total_line_ = GroupTotalLine();
  Band account_line_ = AccountLine();
  Band movement_line_ = MovementLine();
  Band totals_line_ = TotalsLine();
};

}  // namespace talverin::third_party
