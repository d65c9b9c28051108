/*
 * Builds the rows, bands and text-file runs from which the ledgers put together their pages and
 * lines. Captions and values are laid in the same spans, so changing a span moves both. The
 * amounts go through `kAmounts`, which keeps them in line across account, third-party and movement
 * rows.
 */
#include "reports/ledgers/ledger_layout.h"

#include "platform/runtime/text.h"

namespace talverin::ledgers {

// For the account 110505, the number and the two blanks take 8 characters, which leaves 72 of the
// 80 for the name.
std::string AccountLabel() { return Left(Clip(sac.CUENTA) + "  " + cue.NOMCUENTA, 80); }

Cell Label(Source text, Picture picture, Span span) { return Show(std::move(text), picture, span).Shrinking(); }

Break ClassificationBreak(ClassificationHeading& group) {
  return {.key = group.CLASIFICACION, .heading = {ClassificationCaptionRow(group).SpaceAbove(90)}};
}

// The label is set in by one step of 120, while the movements start at 240, so each level stands
// further in than the one above it.
Band ThirdPartyLine(std::string& label, Balance& balance) {
  return {kAmounts.BalanceRow({Label(label, "s40", kName.Indented(kIndent))}, balance)};
}

// In the order of the six spans that MovementLine fills; a column added here needs its cell there
// too.
std::vector<Cell> MovementCaptions() {
  return {Caption("Cbte", kVoucher),    Caption("Fecha", kDate),    Caption("Docto.", kDocument),
          Caption("Ref1.", kReference), Caption("Cheque", kCheque), Caption("Detalle", kDetail)};
}

Band MovementHeading(std::string& account_label, std::vector<Cell> captions) {
  constexpr Span kTitle = kVoucher.Through(kDocument);
  const std::vector<Cell> title{Caption(kMovementsOfAccount, kTitle),
                                Label(account_label, "s80", kReference.Through(kDetail))};
  // Without captions the title shares one row with those of the amounts, and that row carries both
  // rules. With captions there are two rows, so the upper rule goes to the first and the lower one
  // to the second.
  if (captions.empty()) return Band{kAmounts.MovementCaptions(title).RuleAbove().RuleBelow()}.Heading();
  return Band{Row(title).RuleAbove(), kAmounts.MovementCaptions(std::move(captions)).RuleBelow()}.Heading();
}

Band MovementLine(Source date, std::string& document, Sides& sides) {
  return {kAmounts
              .MovementRow({Label(mch.COMPROBANTE, "s4", kVoucher), Show(std::move(date), "d6.", kDate),
                            Label(document, "s10", kDocument), Label(mch.REFERENCIA1, "s10", kReference),
                            Label(mch.N_CHEQUE, "s10", kCheque), Label(mch.DETALLE, "s50", kDetail)},
                           sides)
              .Italic()};
}

Band DebitAndCreditTotals(Balance& totals) {
  return Band{kAmounts.MovementTotals(Caption(kGrandTotal, kName), totals)}.Inside(0);
}

TextLine BalanceColumns(Balance& balance) {
  return {balance.opening, balance.debits, balance.credits, ClosingOf(balance)};
}

TextLine MovementHeadingColumns(std::string& account_label) {
  return {kMovementsOfAccount, account_label, "Cbte",     "Fecha", "Docto.", "Ref1.",
          "Detalle",           "Débitos",     "Créditos", "Cheque"};
}

// Starts at the document because the ledger itself puts the voucher before it.
TextLine MovementColumns(std::string& document, Sides& sides) {
  return {document, mch.REFERENCIA1, mch.DETALLE, mch.N_CHEQUE, sides.debit, sides.credit};
}

TextLine AccountTotalColumns(Balance& third_parties) {
  return {"TOTAL",          cue.NOMCUENTA,        "Total Debitos",
          "Total Creditos", third_parties.debits, third_parties.credits};
}

}  // namespace talverin::ledgers
