/*
 * Prints the ledger and balances on top of the shared balance listing, which reads the rows and
 * keeps the sums in `loc.totals`. What is added here is the page header, the pictures, the totals
 * line and the signatures. IsLeftOut keeps its default, so the summary drops no account for its
 * amounts.
 */
#include <algorithm>

#include "classification/picker.h"
#include "frame/skeletons/signatures.h"
#include "platform/runtime/text.h"
#include "reports/balances/balance_columns.h"
#include "reports/balances/balance_listing.h"
#include "reports/balances/procedures.h"

namespace talverin::balances {
namespace {

using namespace columns;

constexpr const char* kTotals = "TOTALES :";

const Listed kReport{{.name = kLedgerAndBalancesName,
                      .kind = Procedure::Kind::Report,
                      .title = "Mayor y Balances",
                      .help = "Imprime el libro mayor y balances del período, con sus totales y las firmas.",
                      .picker = kBalancePickerName}};

class LedgerAndBalances : public BalanceListing {
 public:
  LedgerAndBalances()
      : BalanceListing(
            {.procedure = kReport.name(),
             .frame_line = "#REPORT,AT(177,1448,8021,9292),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,2688)",
             .department_caption = " Depto : ",
             .class_code_picture = "s11",
             .reference_picture = "s10"}) {}

 private:
  PageHeader Header() override {
    return {.company = Left(SetCompanyHeader("-"), 80),
            .title = "Mayor y Balances",
            .reference = Reference(),
            .subtitles = {PeriodLine(), MonthLine()},
            .captions = {{Caption("Movimiento",
                                  kAmounts.debits.Through(kAmounts.credits).Indented(kAmounts.debits.width / 2))
                              .Centered()},
                         kAmounts.Captions({Caption("Cuenta", kCode), Caption("Nombre", kName)},
                                           {"Saldo Inicial", "Debitos", "Creditos", "Saldo"})}};
  }

  // Appended after the columns that the listings share; the closing balance is worked out from the
  // totals, not summed separately.
  TextLine TotalsColumns() override {
    return TextLine{kTotals, loc.totals.opening, loc.totals.debits, loc.totals.credits, ClosingOf(loc.totals)} +
           signatures_.TextColumns();
  }

  // In the summary, accounts of one or two digits thus print like the others. The detailed listing
  // does not ask this and still sets them off.
  bool SummaryHasClassLines() const override { return false; }

  void PrintTotals() override {
    std::vector<Row> rows{kAmounts.BalanceRow({Caption(kTotals, kName)}, loc.totals).GrandTotal()};
    // The rows are there to take only after a successful Read; without signatures the totals line
    // prints alone.
    if (signatures_.Read()) std::ranges::move(signatures_.Rows(), std::back_inserter(rows));
    Print(Band(std::move(rows)));
  }

  Signatures signatures_;
};

}  // namespace

}  // namespace talverin::balances

void talverin::Vorb2_RptSACM() { balances::LedgerAndBalances().Run(); }
