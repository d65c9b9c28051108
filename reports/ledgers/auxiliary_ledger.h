#pragma once

#include <optional>
#include <string>

#include "classification/heading.h"
#include "frame/balance.h"
#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"
#include "reports/ledgers/account_movements.h"
#include "reports/ledgers/group_totals.h"

namespace talverin::ledgers {

/// The walk over balance rows behind the general ledger and the two of one period: a total for each
/// classification group, the sums of each account, and under a posting account its third parties and movements.
class AuxiliaryLedger : public ReportProcedure {
 protected:
  enum ExportedLine { kGroupLine = 1, kAccountLine = 2, kThirdPartyLine = 4, kMovementLine = 8 };

  struct Values {
    ClassificationHeading group;
    Balance group_total;
    std::string NOMCUENTA;
    std::string CAMPO;  ///< The account, as a rule its period, and the group's key.
    Balance account;
    std::string TERCERO;
    Balance third_party;
    Sides movement;
    Balance third_parties;  ///< All of their lines so far.
    Balance totals;
    Amount TOTALSACF;
  };

  using ReportProcedure::ReportProcedure;

  void Init() override;

  // What each ledger is made of.
  virtual Sql Periods() const = 0;
  virtual Sql LeadingOrder() const { return {}; }
  virtual bool ListsMovements() const;
  virtual bool HasThirdPartyLine() const { return true; }

  /// Once the account's sums are known, and again for each of its rows that is not left out.
  virtual void PrintAccountLine() = 0;
  virtual void PrintAccountRow() {}

  // The steps that one of them takes its own way, each for the balance row in `sac`.
  virtual Rows OpenBalanceRows(const Sql& rows, const Sql& order);
  virtual void TakeBalanceRow();
  virtual ClassificationHeading HeadingOfRow() const { return BuildClassificationHeading(sac); }
  virtual Balance SumClassificationTotal() { return GroupTotalOver(Periods()); }
  virtual std::string AccountKey() const;
  virtual Balance SumAccountPeriod();
  virtual std::string ThirdPartyLabel() const;
  virtual void OpenMovements();
  virtual bool NextMovement() { return movements_->Next(row_id_); }
  virtual bool IsMovementRepeated() const { return movements_->IsRepeated(); }
  virtual void TakeMovement() {}
  virtual void TakeRowWithoutMovements();
  virtual void StartThirdParty();
  virtual Balance SumThirdParty();
  virtual void PrintGrandTotal();

  void TakeThirdParty();

  /// The periods must be the same for the whole run.
  Balance GroupTotalOver(const Sql& periods);

  /// Sets the bands, and the break that the ledger's own lies inside.
  Layout LedgerLayout(PageHeader header, Break account_break, std::vector<Cell> movement_captions,
                      std::string& document);
  TextLine ThirdPartyColumns();
  TextLine ClosingColumns();

  Values loc;

  /// Changes with every account line: LOC:CAMPO, and the classification values that the line's sums are of.
  std::string account_in_hand_;

  /// The third party and the account of the last third party line, joined; none before the first.
  std::optional<std::string> third_party_in_hand_;

 private:
  View Driver() override { return PeriodDriver(); }
  void TakeRecord() override { RunAuxiliaryLedger(); }

  Sql BalanceOrder() const;
  Rows BuildAuxiliaryQuery();
  void RunAuxiliaryLedger();
  void TakeClassification();
  bool StartAccountPeriod();
  void PrintAccountMovements();

  RangeSum posting_rows_;
  std::optional<GroupTotals> group_totals_;
  std::string row_id_;
  std::string classification_values_;
  std::optional<std::string> account_with_movements_;

  // Of the account line in hand.
  std::string row_left_out_;
  std::optional<GroupTotals> third_party_totals_;
  std::optional<AccountMovements> movements_;

  Band group_total_line_, third_party_line_, movement_heading_, movement_line_, grand_total_line_;
};

}  // namespace talverin::ledgers
