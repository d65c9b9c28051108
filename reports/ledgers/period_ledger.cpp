#include "reports/ledgers/period_ledger.h"

#include "frame/zero_lines.h"
#include "platform/runtime/text.h"
#include "reports/ledgers/balance_rows.h"
#include "reports/ledgers/ledger_layout.h"
#include "reports/ledgers/procedures.h"

namespace talverin::ledgers {
namespace {

constexpr Span kAccountGroup = kAmounts.opening.Previous(140);
constexpr Span kAccount = kName.UpTo(kAccountGroup);

/// The one that the window runs: always with the movements, and the account in hand at the top of each page.
class DetailedPeriodLedger : public PeriodLedger {
 public:
  DetailedPeriodLedger()
      : PeriodLedger("Vorb2:RptAux2",
                     "#REPORT,AT(260,1375,7844,9260),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,375)") {}

 private:
  Layout BuildLayout() override { return PeriodLayout({Label(loc.NOMCUENTA, "s81", kName).Bold()}); }
  TextLine TextColumns() override { return PeriodColumns({mch.COMPROBANTE}); }

  std::string AccountKey() const override { return Clip(sac.CUENTA) + loc.group.ROMPTO; }
  bool ListsMovements() const override { return true; }
  bool HasThirdPartyLine() const override { return !IsLeftOutAsZero(loc.third_party); }
};

}  // namespace

Sql PeriodLedger::Periods() const { return ChosenPeriod(); }

Layout PeriodLedger::PeriodLayout(std::vector<Cell> header_labels) {
  Row account = kAmounts.BalanceRow(
      {Label(loc.NOMCUENTA, "s80", kAccount), Show(loc.CAMPO, "s2", kAccountGroup)}, loc.account);
  return LedgerLayout({.company = SetCompanyHeader(" - "),
                       .title = "AUXILIARES",
                       .reference = "Ref - Vorb2:RptAux",
                       .subtitles = {PeriodLine(), MonthLine()},
                       .captions = {kAmounts.Captions(std::move(header_labels))}},
                      {.key = account_in_hand_, .heading = {std::move(account).Bold().SpaceAbove(40)}},
                      MovementCaptions(), mch.DOCUMENTO);
}

TextLine PeriodLedger::PeriodColumns(const TextLine& voucher) {
  return BalanceColumns(loc.group_total) + ThirdPartyColumns() + MovementHeadingColumns(loc.NOMCUENTA) +
         voucher + MovementColumns(mch.DOCUMENTO, loc.movement) + ClosingColumns();
}

}  // namespace talverin::ledgers

void talverin::Vorb2_RptAux2() { ledgers::DetailedPeriodLedger().Run(); }
