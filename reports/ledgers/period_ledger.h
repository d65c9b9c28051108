#pragma once

#include <string>
#include <vector>

#include "reports/ledgers/auxiliary_ledger.h"

namespace talverin::ledgers {

/// "AUXILIARES": the page and the text line that both ledgers of one period share.
class PeriodLedger : public AuxiliaryLedger {
 protected:
  using AuxiliaryLedger::AuxiliaryLedger;

  Sql Periods() const override;

  /// The account's sums are in its heading, which any band brings with it.
  void PrintAccountLine() override { Print(Band()); }

  /// The labels go before the captions of the amounts.
  Layout PeriodLayout(std::vector<Cell> header_labels);

  /// What comes before the movement's document is the ledger's own.
  TextLine PeriodColumns(const TextLine& voucher);
};

}  // namespace talverin::ledgers
