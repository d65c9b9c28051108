#include "reports/ledgers/ledger_layout.h"

#include "platform/runtime/text.h"

namespace talverin::ledger {
namespace {

Row RowOf(std::vector<Cell> cells, std::initializer_list<Cell> more) {
  cells.insert(cells.end(), more);
  return Row(std::move(cells));
}

}  // namespace

std::string AccountLabel() { return Left(Clip(sac.CUENTA) + "  " + cue.NOMCUENTA, 80); }

Cell Label(Source text, Picture picture, Span span) { return Show(std::move(text), picture, span).Shrinking(); }

Row BalanceRow(std::vector<Cell> labels, Balance& balance) {
  return RowOf(std::move(labels),
               {Show(balance.opening, "n(18.2)", kOpening), Show(balance.debits, "n18.2", kDebits),
                Show(balance.credits, "n18.2", kCredits), Show(ClosingOf(balance), "n(18.2)", kClosing)});
}

Row BalanceCaptions(std::vector<Cell> labels, const char* debits_caption) {
  return RowOf(std::move(labels),
               {Caption("Saldo Inicial", kOpening).Right(), Caption(debits_caption, kDebits).Right(),
                Caption("Créditos", kCredits).Right(), Caption("Saldo Final", kClosing).Right()});
}

// ROMPTO skips blank values, so it is the same for an area and a department that have the same code.
Break ClassificationBreak(ClassificationHeading& group) {
  return {
      .key = group.CLASIFICACION,
      .heading = {
          Row{Label(group.CLASIFICACION, "s254", {0, kPortraitWidth}).Size(9)}.Bold().Italic().SpaceAbove(90)}};
}

Band ThirdPartyLine(std::string& label, Balance& balance) {
  return {BalanceRow({Label(label, "s40", kName.Indented(kIndent))}, balance)};
}

std::vector<Cell> MovementCaptions() {
  return {Caption("Cbte", kVoucher),    Caption("Fecha", kDate),    Caption("Docto.", kDocument),
          Caption("Ref1.", kReference), Caption("Cheque", kCheque), Caption("Detalle", kDetail)};
}

Band MovementHeading(std::string& account_label, std::vector<Cell> captions) {
  constexpr Span kTitle = kVoucher.Through(kDocument);
  const std::vector<Cell> title{Caption(kMovementsOfAccount, kTitle),
                                Label(account_label, "s80", kReference.Through(kDetail))};
  const std::initializer_list<Cell> sides{Caption("Débitos", kDebits).Right(),
                                          Caption("Créditos", kCredits).Right()};
  if (captions.empty()) return Band{RowOf(title, sides).RuleAbove().RuleBelow()}.Heading();
  return Band{Row(title).RuleAbove(), RowOf(std::move(captions), sides).RuleBelow()}.Heading();
}

Band MovementLine(Source date, std::string& document, Sides& sides) {
  return {Row{Label(mch.COMPROBANTE, "s4", kVoucher), Show(std::move(date), "d6.", kDate),
              Label(document, "s10", kDocument), Label(mch.REFERENCIA1, "s10", kReference),
              Label(mch.N_CHEQUE, "s10", kCheque), Label(mch.DETALLE, "s50", kDetail),
              Show(sides.debit, "n18.2", kDebits), Show(sides.credit, "n18.2", kCredits)}
              .Italic()};
}

Band DebitAndCreditTotals(Balance& totals) {
  return Band{Row{Caption(kGrandTotal, kName), Show(totals.debits, "n18.2", kDebits),
                  Show(totals.credits, "n18.2", kCredits)}
                  .GrandTotal()}
      .Inside(0);
}

TextLine BalanceColumns(Balance& balance) {
  return {balance.opening, balance.debits, balance.credits, ClosingOf(balance)};
}

TextLine MovementHeadingColumns(std::string& account_label) {
  return {kMovementsOfAccount, account_label, "Cbte",     "Fecha", "Docto.", "Ref1.",
          "Detalle",           "Débitos",     "Créditos", "Cheque"};
}

TextLine MovementColumns(std::string& document, Sides& sides) {
  return {document, mch.REFERENCIA1, mch.DETALLE, mch.N_CHEQUE, sides.debit, sides.credit};
}

TextLine AccountTotalColumns(Balance& third_parties) {
  return {"TOTAL",          cue.NOMCUENTA,        "Total Debitos",
          "Total Creditos", third_parties.debits, third_parties.credits};
}

}  // namespace talverin::ledger
