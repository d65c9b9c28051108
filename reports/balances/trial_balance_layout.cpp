/*
 * Lays out the trial balance for three outputs: the printed page, the text file and the export.
 * The spans at the top fix the columns, and the bands, captions and totals share them so that
 * figures line up beneath their headings. The bands are built once, with the report object, and
 * show whatever loc, cue and pro hold when they are printed. The text and export definitions name
 * the same fields again, so a new field has to be added to each output that should carry it.
 */
#include "reports/balances/trial_balance.h"

namespace talverin {
namespace {

constexpr Span kWholeLine{0, kPortraitWidth};
constexpr Span kCode{0, 640};
// The amount columns are placed from the right edge leftwards, each 1020 wide, and the account
// name takes what is left between the code and the opening balance. Widening an amount therefore
// narrows the name rather than pushing columns off the page.
constexpr Span kClosing{kPortraitWidth - 1020, 1020};
constexpr Span kCredits = kClosing.Previous(1020);
constexpr Span kDebits = kCredits.Previous(1020);
constexpr Span kOpening = kDebits.Previous(1020);
constexpr Span kName = kCode.Next(0).UpTo(kOpening);

// Movement lines have their own columns on the left but reuse kDebits and kCredits. They show no
// opening balance, so the detail can run across that column, right up to the debits.
constexpr Span kVoucher{150, 660};
constexpr Span kDocument = kVoucher.Next(540);
constexpr Span kDate = kDocument.Next(500);
constexpr Span kReference = kDate.Next(640);
constexpr Span kDetail = kReference.Next(0).UpTo(kDebits);

constexpr const char* kMovements = "Movimientos :";
constexpr const char* kTotals = "TOTALES ...";

}  // namespace

Layout TrialBalance::BuildLayout() {
  Layout layout = LayoutWith({
      .company = SetCompanyHeader("-"),
      .title = "Balance de Prueba",
      .reference = "Ref - Vorb2:RptSACP",
      .subtitles = {PeriodLine(), MonthLine()},
      .captions = {{Caption("CUENTA", kCode), Caption("NOMBRE DE LA CUENTA", kName),
                    Caption("SALDO INICIAL", kOpening).Right(), Caption("DEBITOS", kDebits).Right(),
                    Caption("CREDITOS", kCredits).Right(), Caption("SALDO", kClosing).Right()}},
  });
  // A new value of ROMPTO starts a group, whose heading shows that value in small type above the
  // classification in larger type.
  layout.breaks = {
      {.key = loc.group.ROMPTO,
       .heading = {Row{Show(loc.group.ROMPTO, "s255", kWholeLine).Size(6)}.SpaceAbove(90),
                   Row{Show(loc.group.CLASIFICACION, "s254", kWholeLine).Size(9)}.Bold().Italic()}}};
  return layout;
}

// The row is shared by the class line and the account line, which differ in the code's picture,
// s12 or s11, and in their styling. The fields are still empty when the bands are built, so Show
// must be given the fields themselves and not copies of their values.
Row TrialBalance::AmountsRow(Picture code_picture) {
  return {Show(cue.CUENTA, code_picture, kCode),       Show(loc.NOMCUENTA, "s60", kName),
          Show(loc.line.opening, "n(18.2)", kOpening), Show(loc.line.debits, "n18.2", kDebits),
          Show(loc.line.credits, "n18.2", kCredits),   Show(ClosingOf(loc.line), "n(18.2)", kClosing)};
}

Band TrialBalance::MovementHeading() {
  return Band{
      Row{Caption(kMovements, kVoucher), Show(cue.NOMCUENTA, "s60", kDocument.Through(kCredits))}.Italic(),
      Row{Caption("Comprobante", kVoucher), Caption("Docto.", kDocument), Caption("Fecha", kDate),
          Caption("Ref.", kReference), Caption("Detalle", kDetail), Caption("Débitos", kDebits).Right(),
          Caption("Créditos", kCredits).Right()}
          .Boxed()}
      .Heading();
}

Band TrialBalance::MovementLine() {
  return {Row{Show(loc.COMPROBANTE, "s11", kVoucher), Show(loc.DOCUMENTO, "s10", kDocument),
              Show(loc.FECHAMCH, "d6.", kDate), Show(loc.REFERENCIA, "s12", kReference),
              Show(loc.DATALLEMCH, "s60", kDetail), Show(loc.movement.debit, "n18.2", kDebits),
              Show(loc.movement.credit, "n18.2", kCredits)}
              .Italic()};
}

Band TrialBalance::TotalsLine() {
  // The totals reuse the debit and credit spans of the lines above, with the caption in the name
  // column.
  return {Row{Caption(kTotals, kName), Show(loc.totals.debits, "n18.2", kDebits),
              Show(loc.totals.credits, "n18.2", kCredits)}
              .GrandTotal()};
}

// Every text row has the same 34 columns, whichever line it stands for: the account's 6 values
// twice, 10 for the movement heading, 7 for the movement and 5 for the closing part. The movement
// values thus begin at column 23. Inserting a value moves all the columns after it, which matters
// to whoever reads the file by position.
TextLine TrialBalance::TextColumns() {
  const TextLine account{loc.NOMCUENTA, ClosingOf(loc.line), loc.line.opening,
                         cue.CUENTA,    loc.line.debits,     loc.line.credits};
  const TextLine heading{"",        cue.NOMCUENTA, kMovements, "Comprobante", "Detalle",
                         "Débitos", "Créditos",    "Fecha",    "Docto.",      "Ref."};
  const TextLine movement{loc.movement.debit, loc.movement.credit, loc.DATALLEMCH, loc.DOCUMENTO,
                          loc.REFERENCIA,     loc.FECHAMCH,        loc.COMPROBANTE};
  const TextLine closing{"Tercero :", pro.RAZONSOCIAL, kTotals, loc.totals.debits, loc.totals.credits};
  return account + account + heading + movement + closing;
}

void TrialBalance::DefineExportColumns() {
  // Balance columns belong to account and third-party rows alike, mask 2 | 4 = 6. RAZONSOCIAL is
  // tied to third-party rows alone, and the movement columns to rows of kind 8.
  constexpr ReportExport::Lines kBalanceLines = kAccountLine | kThirdPartyLine;
  export_.DefineExportColumns("Reporte Balance de Compromisos",
                              {{"rompto", "s255", loc.group.ROMPTO, kGroupLine},
                               {"clasificacion", "s254", loc.group.CLASIFICACION, kGroupLine},
                               {"nomcuenta", "s150", loc.NOMCUENTA, kBalanceLines},
                               {"Saldo", "n10.2", ClosingOf(loc.line), kBalanceLines},
                               {"SALDOINICIAL", "n10.2", loc.line.opening, kBalanceLines},
                               {"CUENTA", "s30", cue.CUENTA, kBalanceLines},
                               {"SACDEBITO", "n10.2", loc.line.debits, kBalanceLines},
                               {"SACREDITO", "n10.2", loc.line.credits, kBalanceLines},
                               {"DEBITOMCH", "n10.2", loc.movement.debit, kMovementLine},
                               {"CREDITOMCH", "n10.2", loc.movement.credit, kMovementLine},
                               {"DATALLEMCH", "s60", loc.DATALLEMCH, kMovementLine},
                               {"DOCUMENTO", "s10", loc.DOCUMENTO, kMovementLine},
                               {"ANO", "S20", loc.REFERENCIA, kMovementLine},
                               {"FECHAMCH", "d6.", loc.FECHAMCH, kMovementLine},
                               {"COMPROBANTE", "s10", loc.COMPROBANTE, kMovementLine},
                               {"RAZONSOCIAL", "s60", pro.RAZONSOCIAL, kThirdPartyLine},
                               {"DEBITOS", "n10.2", loc.totals.debits},
                               {"CREDITOS", "n10.2", loc.totals.credits}});
}

}  // namespace talverin
