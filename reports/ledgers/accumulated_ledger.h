#pragma once

#include <map>
#include <string>

#include "frame/balance.h"
#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"

namespace talverin::ledgers {

/// "AUXILIAR ACUMULADO": one period's accounts, each posting account broken down by its own dimension. Its walk
/// goes account by account, and not over balance rows as that of `AuxiliaryLedger` does.
class AccumulatedLedger : public ReportProcedure {
 public:
  AccumulatedLedger();

 private:
  enum ExportedLine { kAccountLine = 1, kGroupLine = 2, kMovementLine = 4, kAccountTotal = 8 };

  /// A kind of line, on the page and in the text file.
  struct Line {
    Band band;
    TextLine text;
  };

  struct Values {
    std::string NOMCUENTA;
    Balance line;  ///< The account's sums, and then each of its rows in turn.
    std::string DETALLE;
    Balance group;
    Sides movement;
    Balance account_total;
    Balance totals;
  };

  // The layout.
  Layout BuildLayout() override;
  TextLine TextColumns() override;
  void DefineExportColumns();
  Line AccountLine();
  Line GroupLine();
  Line MovementLine();
  Line AccountTotal();

  // The accounting.
  void Init() override;
  View Driver() override { return PeriodDriver(); }
  void TakeRecord() override { RunAccumulatedLedger(); }
  void RunAccumulatedLedger();
  void PrintAccount(const std::string& account);
  bool SumAccountPeriod();
  void PrintAccountRows();
  void PrintClassificationGroup(const Dimension& dimension);
  const std::string& DescribeThirdParty();
  void PrintAccountMovements();
  void PrintLine(const Line& line);

  Values loc;
  const bool detailed_;
  std::map<std::string, std::string> third_party_labels_;

  Line account_line_ = AccountLine();
  Line group_line_ = GroupLine();
  Line movement_line_ = MovementLine();
  Line account_total_ = AccountTotal();
};

}  // namespace talverin::ledgers
