/*
 * Lays out the period-by-period report on paper and in its text file. The bands show fields of loc
 * and of the shared records, which the accounting methods fill before they print. BuildLayout
 * nests the breaks as period, classification group and third party, in step with the order in
 * which the rows are read. The headings of groups and third parties carry figures, so the sums
 * must be in loc before those headings are printed.
 */
#include "reports/third_party/balances_by_period.h"

namespace talverin::third_party {
namespace {

constexpr Span kWholeLine{0, kPortraitWidth};
// Sits directly before the opening balance; the name then takes the line from its left edge up to
// here.
constexpr Span kGroupKey = kAmounts.opening.Previous(160);
constexpr Span kName = kWholeLine.UpTo(kGroupKey);

constexpr Span kVoucher{200, 270};
constexpr Span kDate = kVoucher.Next(310);
constexpr Span kDocument = kDate.Next(470);
constexpr Span kReference = kDocument.Next(520);
constexpr Span kCheque = kReference.Next(470);
// Starts with no width after the cheque and is stretched to the debits, so widening an earlier
// column narrows the detail.
constexpr Span kDetail = kCheque.Next(0).UpTo(kAmounts.debits);

constexpr const char* kTotals = "Total General :";

Cell SmallPrint(Source source, Picture picture, Span span) {
  return Show(std::move(source), picture, span).Size(7).Shrinking();
}

}  // namespace

Layout BalancesByPeriod::BuildLayout() {
  Layout layout = LayoutWith({
      .company = SetCompanyHeader(" - "),
      .title = "SALDOS POR TERCERO",
      .reference = "Ref - Vorb2:RptSacProH",
      .subtitles = {MonthLine(), PeriodLine()},
      .captions = {kAmounts.Captions({Caption("Cbte", kVoucher), Caption("Fecha", kDate),
                                      Caption("Docto.", kDocument), Caption("Ref1.", kReference),
                                      Caption("Cheque", kCheque),
                                      Caption("Detalle", kDetail.UpTo(kAmounts.opening))})},
  });
  const Band period{
      Row{Caption(Phrase({"Periodo : ", sac.ANO, " ", sac.MES}), kWholeLine).Size(9)}.SpaceAbove().RuleAbove()};
  // The key and its caption form one heading, and glo.SALTORPMTO decides whether it starts on a
  // new page.
  const Band group =
      Band{ClassificationKeyRow(loc.heading).SpaceAbove(30).RuleBelow(), ClassificationCaptionRow(loc.heading)}
          .PageBefore(glo.SALTORPMTO);
  const Band third_party{
      kAmounts
          .BalanceRow({Show(loc.TERCERO, "s40", kName), Show(loc.CAMPO, "s2", kGroupKey).Size(6)},
                      loc.third_party)
          .Bold()
          .SpaceAbove(90)};
  // The key holds the year as well as the month, so May of one year followed by May of the next
  // still counts as a change.
  layout.breaks = {{.key = Phrase({sac.ANO, sac.MES}), .heading = period},
                   {.key = loc.group_number, .heading = group},
                   {.key = sac.IDTERCERO, .heading = third_party}};
  return layout;
}

Band BalancesByPeriod::GroupTotalLine() {
  // Inside the two outer breaks, period and group, but not the third party's. StartGroup prints
  // this line when sac already holds the new row while loc.TERCERO still names the previous third
  // party, so that heading must wait for StartThirdParty.
  return Band{kAmounts.BalanceRow({}, loc.group).Bold().Italic().RuleBelow()}.Inside(2).Heading();
}

Band BalancesByPeriod::AccountLine() {
  return {kAmounts.BalanceRow({Show(loc.NOMCUENTA, "s80", kAmounts.Text().Indented(100)).Shrinking()},
                              loc.account)};
}

Band BalancesByPeriod::MovementLine() {
  return {kAmounts
              .MovementRow(
                  {SmallPrint(mch.COMPROBANTE, "s4", kVoucher), SmallPrint(mch.DOCUMENTO, "s10", kDocument),
                   SmallPrint(mch.REFERENCIA1, "s10", kReference), SmallPrint(mch.N_CHEQUE, "s10", kCheque),
                   SmallPrint(mch.DETALLE, "s50", kDetail)},
                  loc.movement.debit, loc.movement.credit)
              .Italic()};
}

Band BalancesByPeriod::TotalsLine() {
  // Placed outside the breaks, since the total belongs to no period, group or third party.
  return Band{kAmounts.BalanceRow({Caption(kTotals, kName)}, loc.totals).GrandTotal()}.Inside(0);
}

TextLine BalancesByPeriod::TextColumns() {
  const auto amounts = [](Balance& balance) {
    return TextLine{balance.opening, balance.debits, balance.credits, ClosingOf(balance)};
  };
  const TextLine heading{loc.NOMCUENTA, "Movimientos de la Cuenta", loc.NOMCUENTA, "Débitos", "Créditos"};
  const TextLine movement{mch.COMPROBANTE, mch.DOCUMENTO,      mch.REFERENCIA1,    mch.DETALLE,
                          mch.N_CHEQUE,    loc.movement.debit, loc.movement.credit};
  // These totals add up the printed account lines, while the next ones cover posting accounts and
  // stay at zero until the last row has been read.
  const TextLine accounts{"TOTAL",
                          cue.NOMCUENTA,
                          "Total Debitos",
                          "Total Creditos",
                          loc.account_lines.debits,
                          loc.account_lines.credits};
  const TextLine totals{loc.totals.debits, loc.totals.credits, loc.totals.opening, kTotals,
                        ClosingOf(loc.totals)};
  // The position of a column depends on this sequence: 4 for the group, 4 for the account, then 5,
  // 7, 6 and 5, or 31 in all. A value added to an earlier part shifts those after it.
  return amounts(loc.group) + amounts(loc.account) + heading + movement + accounts + totals;
}

}  // namespace talverin::third_party
