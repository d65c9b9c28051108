/*
 * Sets out the balance sheet as a staircase: four account bands, one for each depth, with names
 * that move right and amounts that move left as the account gets deeper. The account bands are
 * built with the object and show `loc`, which PrintBalanceSheet refills before each line. The
 * closing band is built at the end, from the two totals and the signatures.
 */
#include <algorithm>

#include "reports/balances/balance_sheet.h"

namespace talverin::balances {
namespace {

// The deeper the account, the further right its name and the further left its amount.
constexpr int kAmountWidth = 1050;
constexpr Span kClassAmount{kPortraitWidth - kAmountWidth, kAmountWidth};
constexpr Span kGroupAmount = kClassAmount.Previous(kAmountWidth);
constexpr Span kAccountAmount = kGroupAmount.Previous(kAmountWidth);
constexpr Span kSubaccountAmount = kAccountAmount.Previous(kAmountWidth);

// The name starts 180 further right per depth and runs up to its amount: depth 2 starts at 360.
constexpr Span NameBefore(Span amount, int depth) { return Span{depth * 180}.UpTo(amount); }

constexpr Span kTotal = kGroupAmount.Through(kClassAmount);

constexpr const char* kAssets = "ACTIVOS :";
constexpr const char* kLiabilitiesAndEquity = "PASIVO + PATRIMONIO :";

Row TotalRow(const char* caption, Amount& total) {
  return {Caption(caption, NameBefore(kTotal, 0)).Size(9), Show(total, "n(21.2)", kTotal).Size(9)};
}

}  // namespace

Layout BalanceSheet::BuildLayout() {
  // GLO:DESCRIMES is formatted here, so Init must already have added the year. "SEPTIEMBRE DE
  // 2023" has 18 characters and fits the picture of 20.
  Layout layout = LayoutWith({.company = SetCompanyHeader(" - "),
                              .title = "Balance General",
                              .reference = Reference(),
                              .subtitles = {Phrase({"Periodo : ", Formatted(glo.DESCRIMES, "s20")})},
                              .counts_pages = true});
  // An empty row that exists only to carry the rule closing the page header.
  layout.page_header.rows.push_back(Row{}.RuleBelow());
  return layout;
}

std::array<Band, 4> BalanceSheet::AccountLines() {
  const auto line = [this](int depth, Picture name_picture, Amount& balance, Span amount) {
    return Row{Show(loc.NOMCUENTA, name_picture, NameBefore(amount, depth)), Show(balance, "n-18.2", amount)};
  };
  // The position in the array is the number that BandByLevel answers, so the order must stay from
  // class to subaccount. The class band shows TOTAL, the others SALDO.
  return {Band{line(0, "s35", loc.TOTAL, kClassAmount).Bold().SpaceAbove(140).RuleBelow()},
          Band{line(1, "s40", loc.SALDO, kGroupAmount).Bold().SpaceAbove(40)},
          Band{line(2, "s35", loc.SALDO, kAccountAmount)},
          Band{line(3, "s35", loc.SALDO, kSubaccountAmount).Italic()}};
}

// Takes the signature rows as they stand at the call, so the signatures must have been read
// before.
Band BalanceSheet::ClosingBand() {
  std::vector<Row> rows{TotalRow(kAssets, loc.VALOR1).Total().SpaceAbove(160),
                        TotalRow(kLiabilitiesAndEquity, loc.VALOR).GrandTotal().SpaceAbove(0)};
  std::ranges::move(signatures_.Rows(), std::back_inserter(rows));
  return Band(std::move(rows));
}

TextLine BalanceSheet::TextColumns() {
  const TextLine accounts{loc.NOMCUENTA, loc.TOTAL, loc.SALDO,     loc.NOMCUENTA,
                          loc.NOMCUENTA, loc.SALDO, loc.NOMCUENTA, loc.SALDO};
  return accounts + TextLine{loc.VALOR1, kAssets, kLiabilitiesAndEquity, loc.VALOR} + signatures_.TextColumns();
}

}  // namespace talverin::balances
