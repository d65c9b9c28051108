/*
 * Builds the four kinds of line of the accumulated ledger, each as a band for the page and a run
 * of columns for the text file, along with the page layout and the export's columns. The line
 * builders run once, as default member initializers, while the figures change from account to
 * account; the cells are therefore tied to the fields of `loc`, `mch` and `cue` and show what
 * those hold at printing. `loc` has to stay declared ahead of the lines in the class, since
 * members are initialized in that order. Groups are indented once and movements twice.
 */
#include "reports/ledgers/accumulated_ledger.h"
#include "reports/ledgers/ledger_layout.h"

namespace talverin::ledgers {
namespace {

constexpr Span kVoucherType{2 * kIndent, 400};
constexpr Span kNumber = kVoucherType.Next(600);
constexpr Span kFirstReference = kNumber.Next(600);
// Starts after the reference with no width of its own and is stretched to the debits. A movement
// has no opening balance, so its detail may take up that column too.
constexpr Span kConcept = kFirstReference.Next(0).UpTo(kAmounts.debits);
constexpr Span kTotal{0, 400};

}  // namespace

// The detail's caption stops at the opening balance, which needs room for a caption of its own,
// although the movement's detail runs on below it.
Layout AccumulatedLedger::BuildLayout() {
  return LayoutWith({
      .company = Picture("s60").Format(SetCompanyHeader("-")),
      .title = std::string("AUXILIAR ACUMULADO") + (detailed_ ? " DETALLADO" : " SUMARIO"),
      .reference = Name(),
      .subtitles = {PeriodLine(), MonthLine()},
      .captions = {kAmounts.Captions(
          {Caption("Cbte", kVoucherType), Caption("Documento", kNumber), Caption("Referencia", kFirstReference),
           Caption("Detalle", kConcept.UpTo(kAmounts.opening))},
          {.debits = "Debitos"})},
  });
}

// Reads `loc.line`, which later takes each of the account's rows in turn, so the line has to be
// printed while the account's sums are still there.
AccumulatedLedger::Line AccumulatedLedger::AccountLine() {
  return {
      {kAmounts.BalanceRow({Label(loc.NOMCUENTA, "s80", kName)}, loc.line).Bold().SpaceAbove(30).RuleBelow()},
      TextLine{loc.NOMCUENTA} + BalanceColumns(loc.line)};
}

AccumulatedLedger::Line AccumulatedLedger::GroupLine() {
  return {{kAmounts.BalanceRow({Label(loc.DETALLE, "s255", kName.Indented(kIndent))}, loc.group)},
          TextLine{loc.DETALLE} + BalanceColumns(loc.group)};
}

// Has a debit and a credit but no balance, so the row is put together cell by cell and not by
// `BalanceRow`.
AccumulatedLedger::Line AccumulatedLedger::MovementLine() {
  return {
      {Row{Label(mch.COMPROBANTE, "s10", kVoucherType), Label(mch.DOCUMENTO, "s10", kNumber),
           Label(mch.REFERENCIA1, "s10", kFirstReference), Label(mch.DETALLE, "s60", kConcept),
           Show(loc.movement.debit, "n18.2", kAmounts.debits),
           Show(loc.movement.credit, "n18.2", kAmounts.credits)}
           .Italic()},
      {mch.COMPROBANTE, mch.DOCUMENTO, mch.REFERENCIA1, mch.DETALLE, loc.movement.debit, loc.movement.credit}};
}

// Takes the name from `cue` and not from `loc.NOMCUENTA`, so the account's record must still be in
// hand when the total is printed.
AccumulatedLedger::Line AccumulatedLedger::AccountTotal() {
  const std::vector<Cell> labels{Caption("TOTAL", kTotal),
                                 Label(cue.NOMCUENTA, "s60", kTotal.Next(0).UpTo(kAmounts.opening))};
  return {{kAmounts.BalanceRow(labels, loc.account_total).Total().RuleBelow()},
          TextLine{cue.NOMCUENTA} + BalanceColumns(loc.account_total)};
}

// Joins the columns of all four kinds of line and the grand total into one wide line. The order is
// not the same in each run: the account gives its opening first, the account total gives its
// closing before its opening, and at the end the credits precede the debits. Bringing the runs
// into one order would move columns in the file.
TextLine AccumulatedLedger::TextColumns() {
  Balance& total = loc.account_total;
  const TextLine account{loc.line.opening, loc.NOMCUENTA, loc.line.debits, loc.line.credits,
                         ClosingOf(loc.line)};
  const TextLine movement{loc.movement.debit, loc.movement.credit, mch.DETALLE,
                          mch.COMPROBANTE,    mch.DOCUMENTO,       mch.REFERENCIA1};
  const TextLine account_total{"TOTAL",      cue.NOMCUENTA, ClosingOf(total),
                               total.debits, total.credits, total.opening};
  return account + BalanceColumns(loc.group) + TextLine{loc.DETALLE} + movement + account_total +
         TextLine{loc.totals.credits, kGrandTotal, loc.totals.debits};
}

// The flag names the kind of line that a column belongs to; totalC and totalD carry none. Some
// names differ only in case and stand for different fields, as Detalle of the group and DETALLE of
// the movement, so they must not be merged. The account's own columns leave out its opening
// balance: Saldo is the closing one.
void AccumulatedLedger::DefineExportColumns() {
  export_.DefineExportColumns("Reporte Auxiliar Acumulado",
                              {{"nomcuenta", "s80", loc.NOMCUENTA, kAccountLine},
                               {"DEBITOS", "n10.2", loc.line.debits, kAccountLine},
                               {"CREDITOS", "n10.2", loc.line.credits, kAccountLine},
                               {"Saldo", "n10.2", ClosingOf(loc.line), kAccountLine},
                               {"SALDOINICIAL_IND", "n(18.2)", loc.group.opening, kGroupLine},
                               {"DEBITOS_IND", "n(18.2)", loc.group.debits, kGroupLine},
                               {"CREDITOS_IND", "n18.2", loc.group.credits, kGroupLine},
                               {"SALDO_IND", "n(18.2)", ClosingOf(loc.group), kGroupLine},
                               {"Detalle", "s255", loc.DETALLE, kGroupLine},
                               {"debitosmch", "n18.2", loc.movement.debit, kMovementLine},
                               {"creditosmch", "n18.2", loc.movement.credit, kMovementLine},
                               {"DETALLE", "s60", mch.DETALLE, kMovementLine},
                               {"COMPROBANTE", "s20", mch.COMPROBANTE, kMovementLine},
                               {"DOCUMENTO", "s20", mch.DOCUMENTO, kMovementLine},
                               {"REFERENCIA1", "s20", mch.REFERENCIA1, kMovementLine},
                               {"NOMCUENTA", "s60", cue.NOMCUENTA, kAccountTotal},
                               {"saldofin", "n(18.2)", ClosingOf(loc.account_total), kAccountTotal},
                               {"debitosac", "n15.2", loc.account_total.debits, kAccountTotal},
                               {"creditosac", "n15.2", loc.account_total.credits, kAccountTotal},
                               {"saldoini", "n(18.2)", loc.account_total.opening, kAccountTotal},
                               {"totalC", "n18.2", loc.totals.credits},
                               {"totalD", "n18.2", loc.totals.debits}});
}

}  // namespace talverin::ledgers
