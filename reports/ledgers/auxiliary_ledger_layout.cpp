/*
 * Lays out the page and the text columns shared by the ledgers that walk balance rows. The bands
 * are set once and their cells tied to `loc` and `mch`, so each printing shows the figures then in
 * hand. `LedgerLayout` fills the band members that the walk prints, and so must run before the
 * first row is taken; `PeriodLayout` hands it the page header and the account break for one
 * period.
 */
#include "reports/ledgers/auxiliary_ledger.h"
#include "reports/ledgers/ledger_layout.h"

namespace talverin::ledgers {
namespace {

constexpr Span kAccountGroup = kAmounts.opening.Previous(140);
constexpr Span kAccount = kName.UpTo(kAccountGroup);

}  // namespace

// `document` comes by reference because its content changes with each movement, after the band has
// been set.
Layout AuxiliaryLedger::LedgerLayout(PageHeader header, Break account_break,
                                     std::vector<Cell> movement_captions, std::string& document,
                                     Band account_line) {
  account_line_ = std::move(account_line);
  // `Inside(1)` puts the group's total within the group break but outside the account break;
  // `Inside(0)`, for the grand total, is outside both.
  group_total_line_ =
      Band{kAmounts.BalanceRow({}, loc.group_total).Bold().Italic().RuleBelow()}.Heading().Inside(1);
  third_party_line_ = ThirdPartyLine(loc.TERCERO, loc.third_party);
  movement_heading_ = MovementHeading(loc.NOMCUENTA, std::move(movement_captions));
  movement_line_ = MovementLine(mch.FECHACTABLE, document, loc.movement);
  grand_total_line_ =
      Band{Row{Caption(kGrandTotal, kName), Show(loc.totals.opening, "n(18.2)", kAmounts.opening),
               Show(loc.totals.debits, "n18.2", kAmounts.debits),
               Show(loc.totals.credits, "n18.2", kAmounts.credits),
               Show(loc.TOTALSACF, "n(18.2)", kAmounts.closing)}
               .GrandTotal()}
          .Inside(0);

  Break group_break = ClassificationBreak(loc.group);
  group_break.heading.rows.front().rule_above = true;
  group_break.heading.page_before = glo.SALTORPMTO;
  Layout layout = LayoutWith(std::move(header));
  // Outermost first: the levels given to `Inside` count on this order.
  layout.breaks = {std::move(group_break), std::move(account_break)};
  return layout;
}

// Passes no account line, so the account's row is the heading of its break. That break goes by
// `account_in_hand_`, which the walk changes before it prints.
Layout AuxiliaryLedger::PeriodLayout(std::vector<Cell> header_labels) {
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

TextLine AuxiliaryLedger::ThirdPartyColumns() {
  return {loc.third_party.debits, loc.third_party.credits, ClosingOf(loc.third_party), loc.third_party.opening,
          loc.TERCERO};
}

TextLine AuxiliaryLedger::ClosingColumns() {
  return AccountTotalColumns(loc.third_parties) +
         TextLine{loc.totals.debits, loc.totals.credits, loc.totals.opening, kGrandTotal, loc.TOTALSACF};
}

TextLine AuxiliaryLedger::PeriodColumns(const TextLine& voucher) {
  return BalanceColumns(loc.group_total) + ThirdPartyColumns() + MovementHeadingColumns(loc.NOMCUENTA) +
         voucher + MovementColumns(mch.DOCUMENTO, loc.movement) + ClosingColumns();
}

}  // namespace talverin::ledgers
