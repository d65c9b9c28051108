/*
 * Lays out the lines that the balance listings share: the account line, the indented movements
 * beneath it and the matching columns of the text file. The bands are built once, while the
 * listing is constructed, and show members of `loc` and `cue` that are filled later, row by row. A
 * derived report supplies the page header, the pictures in `form_` and the last text columns.
 */
#include "reports/balances/balance_columns.h"
#include "reports/balances/balance_listing.h"

namespace talverin::balances {
namespace {

using namespace columns;

constexpr Span kVoucher{150, 660};
constexpr Span kDocument = kVoucher.Next(540);
constexpr Span kDate = kDocument.Next(500);
constexpr Span kReference = kDate.Next(640);
// Starts with no width after the reference and stretches to the debit column, so it takes whatever
// room the columns before it leave.
constexpr Span kDetail = kReference.Next(0).UpTo(kAmounts.debits);

constexpr const char* kMovements = "Movimientos :";

}  // namespace

Layout BalanceListing::BuildLayout() {
  Layout layout = LayoutWith(Header());
  // Without classification `loc.group` is never filled, so the key does not change from row to
  // row.
  layout.breaks = {
      {.key = loc.group.ROMPTO,
       .heading = {ClassificationKeyRow(loc.group).SpaceAbove(90), ClassificationCaptionRow(loc.group)}}};
  return layout;
}

// Runs in the initializers of `class_line_` and `account_line_`; `loc` and `form_` must therefore
// stay declared above those bands.
Row BalanceListing::AmountsRow(Picture code_picture) {
  return kAmounts.BalanceRow(
      {Show(cue.CUENTA, code_picture, kCode).Shrinking(), Show(loc.NOMCUENTA, "s60", kName)}, loc.line);
}

Band BalanceListing::MovementHeading() {
  return Band{
      Row{Caption(kMovements, kVoucher), Show(cue.NOMCUENTA, "s60", kDocument.Through(kAmounts.credits))}
          .Italic(),
      Row{Caption("Comprobante", kVoucher), Caption("Docto.", kDocument), Caption("Fecha", kDate),
          Caption("Ref.", kReference), Caption("Detalle", kDetail), Caption("Débitos", kAmounts.debits).Right(),
          Caption("Créditos", kAmounts.credits).Right()}
          .Boxed()}
      .Heading();
}

Band BalanceListing::MovementLine() {
  return {Row{Show(loc.COMPROBANTE, "s11", kVoucher), Show(loc.DOCUMENTO, "s10", kDocument),
              Show(loc.FECHAMCH, "d6.", kDate), Show(loc.REFERENCIA, form_.reference_picture, kReference),
              Show(loc.DATALLEMCH, "s60", kDetail), Show(loc.movement.debit, "n18.2", kAmounts.debits),
              Show(loc.movement.credit, "n18.2", kAmounts.credits)}
              .Italic()};
}

// One column list serves all kinds of line, so a column holds what its field last received,
// whichever band was printed. The derived report's columns come last and so cannot shift the
// shared ones.
TextLine BalanceListing::TextColumns() {
  const TextLine account{loc.NOMCUENTA, ClosingOf(loc.line), loc.line.opening,
                         cue.CUENTA,    loc.line.debits,     loc.line.credits};
  const TextLine heading{"",        cue.NOMCUENTA, kMovements, "Comprobante", "Detalle",
                         "Débitos", "Créditos",    "Fecha",    "Docto.",      "Ref."};
  const TextLine movement{loc.movement.debit, loc.movement.credit, loc.DATALLEMCH, loc.DOCUMENTO,
                          loc.REFERENCIA,     loc.FECHAMCH,        loc.COMPROBANTE};
  return account + account + heading + movement + TextLine{"Tercero :", pro.RAZONSOCIAL} + TotalsColumns();
}

}  // namespace talverin::balances
