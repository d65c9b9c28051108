#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "classification/heading.h"
#include "frame/balance.h"
#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"
#include "reports/ledgers/ledger_reads.h"

namespace talverin::ledgers {

/// "* 800 Andina": the third party in `sac`, named in `pro`.
std::string StarredThirdParty();

/// What tells the general ledger and the two of one period apart; the walk is the same for all three.
struct LedgerDescription {
  // The rows.
  /// The periods whose balance rows the ledger walks, and those that a group's total runs over if others.
  Sql (*periods)();
  Sql (*group_periods)() = nullptr;
  /// The order of the rows begins with this, before the classification's and the account's.
  Sql (*leading_order)() = [] { return Sql(); };

  // The lines.
  /// Whether LOC:CAMPO, the key of an account line, holds the row's period as well as its account.
  bool account_line_per_period = true;
  /// Whether each of the account's rows that is not left out prints its line again.
  bool account_line_for_each_row = false;
  /// Whether the movements are listed whatever GLO:TPINFORME says.
  bool always_lists_movements = false;
  /// Whether a balance row, or a third party, whose figures round to zero is left out.
  bool leaves_out_zero_rows = false;
  bool leaves_out_zero_third_parties = false;
  /// Whether closing totals that differ only in cents are evened out.
  bool evens_out_totals = false;

  // The labels.
  /// The heading of the row's classification group.
  ClassificationHeading (*group_heading)(const SAC& row) = [](const SAC& row) {
    return BuildClassificationHeading(row);
  };
  /// LOC:TERCERO of the row's third party.
  std::string (*third_party_label)() = StarredThirdParty;
  /// LOC:TERCERO of a row with no third party, before the account. With one, such a row counts as a third
  /// party of its own, though it has no line.
  const char* no_third_party_label = nullptr;
};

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

  AuxiliaryLedger(const std::string& procedure, std::string frame_line, const LedgerDescription& description,
                  std::unique_ptr<LedgerReads> reads = std::make_unique<LedgerReads>());

  void Init() override;

  /// Sets the bands, and the break that the ledger's own lies inside. An account line that is empty is the
  /// account break's heading, which any band brings with it.
  Layout LedgerLayout(PageHeader header, Break account_break, std::vector<Cell> movement_captions,
                      std::string& document, Band account_line = {});

  /// "AUXILIARES", the page of the two ledgers of one period. The labels go before the captions of the amounts.
  Layout PeriodLayout(std::vector<Cell> header_labels);

  // Runs of the text-file line.
  TextLine ThirdPartyColumns();
  TextLine ClosingColumns();

  /// What comes before the movement's document is the ledger's own.
  TextLine PeriodColumns(const TextLine& voucher);

  Values loc;

 private:
  View Driver() override { return PeriodDriver(); }
  void TakeRecord() override { RunAuxiliaryLedger(); }

  Sql BalanceOrder() const;
  Rows BuildAuxiliaryQuery();
  void RunAuxiliaryLedger();
  void TakeBalanceRow();
  void TakeClassification();
  std::string AccountKey() const;
  bool StartAccountPeriod();
  void PrintAccountRow();
  bool ListsMovements() const;
  void PrintAccountMovements();
  void TakeThirdParty();
  void StartThirdParty();
  void PrintGrandTotal();

  const LedgerDescription& description_;
  std::unique_ptr<LedgerReads> reads_;
  RangeSum posting_rows_;
  std::string classification_values_;
  std::optional<std::string> account_with_movements_;

  /// The third party and the account of the last third party line, joined; none before the first.
  std::optional<std::string> third_party_in_hand_;

  /// Changes with every account line: LOC:CAMPO, and the classification values that the line's sums are of.
  std::string account_in_hand_;
  std::string account_exported_;

  Band group_total_line_, account_line_, third_party_line_, movement_heading_, movement_line_,
      grand_total_line_;
};

}  // namespace talverin::ledgers
