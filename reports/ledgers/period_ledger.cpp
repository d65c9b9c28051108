#include "reports/ledgers/auxiliary_ledger.h"
#include "reports/ledgers/balance_rows.h"
#include "reports/ledgers/ledger_layout.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kReport{ReportListing(kPeriodLedgerName, "Auxiliares",
                                   "Imprime las cuentas del período con sus terceros y sus movimientos.")};

constexpr LedgerDescription kDetailedPeriod{.periods = ChosenPeriod,
                                            .account_line_per_period = false,
                                            .always_lists_movements = true,
                                            .leaves_out_zero_third_parties = true};

/// The ledger of one period that the window runs: always with the movements, and the account in hand at the
/// top of each page.
class DetailedPeriodLedger : public AuxiliaryLedger {
 public:
  DetailedPeriodLedger()
      : AuxiliaryLedger(kReport.name(),
                        "#REPORT,AT(260,1375,7844,9260),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,375)",
                        kDetailedPeriod) {}

 private:
  Layout BuildLayout() override { return PeriodLayout({Label(loc.NOMCUENTA, "s81", kName).Bold()}); }
  TextLine TextColumns() override { return PeriodColumns({mch.COMPROBANTE}); }
};

}  // namespace

}  // namespace talverin::ledgers

void talverin::Vorb2_RptAux2() { ledgers::DetailedPeriodLedger().Run(); }
