#pragma once

#include "frame/skeletons/report_procedure.h"
#include "reports/income/group_bands.h"

namespace talverin::income {

/// A statement that walks the chart of accounts once for each group, down to the level GLO:NVL.
class GroupEngine : public ReportProcedure {
 public:
  using ReportProcedure::ReportProcedure;

 protected:
  struct Values {
    PerGroup<AccountLine> lines;
    PerGroup<Totals> totals;
    Totals result;
    std::string MENSAJE;
  };

  void Init() override;

  /// For BuildLayout.
  void LayOutGroups(const PerGroup<GroupForm>& forms, const Columns& columns, Row result);
  TextLine TextOfGroups() const;

  /// For the account in `cue`, whose name is already in the group's line.
  virtual void PrintGroupAccounts(Group group) = 0;

  /// For an account that lies below the level.
  virtual void SkipAccount(Group /*group*/) {}

  /// The last word on a group's total, before it prints.
  virtual Amount SettleTotal(Group group) const = 0;

  /// Debit-positive unless overridden.
  virtual void ComputeResult();

  Values loc;
  PerGroup<GroupBands> bands_;

 private:
  View Driver() override { return LevelDriver().Where(glo.FILTRADO).OrderBy(glo.ORDEN); }
  void TakeRecord() override { BuildStatement(); }
  void BuildStatement();
  void PrintGroup(Group group);

  Band result_line_;
};

}  // namespace talverin::income
