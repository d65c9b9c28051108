/*
 * Prints the accounts month by month as a page and as text-file lines. The inherited walk moves
 * through the balance rows as `kGeneral` describes, and this class adds only the layout, the text
 * columns and the account line. These are built on variables in `loc`, `sac`, `mcp` and `mch`, so
 * what is printed depends on what those hold at that moment.
 */
#include "frame/periods.h"
#include "reports/ledgers/auxiliary_ledger.h"
#include "reports/ledgers/balance_rows.h"
#include "reports/ledgers/ledger_layout.h"
#include "reports/ledgers/listing.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

const Listed kReport{
    ReportListing(kGeneralLedgerName, "Auxiliar General",
                  "Imprime las cuentas de cada mes del rango. El total general suma las cuentas de detalle.")};

// Placed from the right: the month goes before the opening balance, the year before the month, and
// the account gets what is left of the name column. A wider year or month therefore narrows the
// account.
constexpr Span kMonth = kAmounts.opening.Previous(220);
constexpr Span kYear = kMonth.Previous(240);
constexpr Span kAccount = kName.UpTo(kYear);

// Company and period lead the order, so all the accounts of one month come before those of the
// next.
constexpr LedgerDescription kGeneral{.periods = ChosenPeriodRangeByPeriodIndex,
                                     .group_periods = ChosenPeriodRange,
                                     .leading_order = [] { return CompanyAndPeriodOrder("SAC"); }};

/// "Auxiliar General": a range of periods, month by month.
class GeneralLedger : public AuxiliaryLedger {
 public:
  GeneralLedger()
      : AuxiliaryLedger(kReport.name(),
                        "#REPORT,AT(260,1438,7844,9198),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,375)",
                        kGeneral) {}

 private:
  Layout BuildLayout() override {
    return LedgerLayout({.company = SetCompanyHeader("-"),
                         .title = "Auxiliar General",
                         .reference = Reference(),
                         .subtitles = {Phrase({PeriodLine(), " al ", glo.ANO_FINAL, " ", glo.MES_FINAL})},
                         .captions = {kAmounts.Captions({Caption("Año", kYear), Caption("Mes", kMonth)}),
                                      Row(MovementCaptions())}},
                        {.key = loc.CAMPO, .heading = {Row{Show(loc.CAMPO, "s2", kAccount).Size(5)}}}, {},
                        mcp.DOCUMENTO, AccountLine());
  }

  // The order is the file's format: group totals, account, third party, movement, closing. The
  // captions among them are written as values of the line.
  TextLine TextColumns() override {
    return BalanceColumns(loc.group_total) + TextLine{loc.NOMCUENTA, sac.ANO, sac.MES} +
           BalanceColumns(loc.account) + ThirdPartyColumns() +
           TextLine{kMovementsOfAccount, loc.NOMCUENTA, "Débitos", "Créditos", mch.COMPROBANTE} +
           MovementColumns(mcp.DOCUMENTO, loc.movement) + ClosingColumns();
  }

  // An account comes back in each month that has a row for it, so the line shows its year and
  // month to tell them apart.
  Band AccountLine() {
    return {kAmounts
                .BalanceRow({Label(loc.NOMCUENTA, "s80", kAccount), Show(sac.ANO, "s4", kYear),
                             Show(sac.MES, "s2", kMonth)},
                            loc.account)
                .Bold()};
  }
};

}  // namespace

}  // namespace talverin::ledgers

void talverin::Vorb2_RptAuxGen() { ledgers::GeneralLedger().Run(); }
