/*
 * Prints a list of movements and keeps the values its lines show. Lines are laid out over fields
 * of `loc` and `mch`, so a caller changes those fields first and prints afterwards. The loop in
 * PrintMovements loads one movement at a time into `mch`, while SetThirdParty and SetAccount fill
 * the names and balances of the other lines.
 */
#include "reports/third_party/movement_listing.h"

#include "frame/accounts.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"

namespace talverin::third_party {
namespace {

// Each span is derived from the one before, so a change here carries through to the columns after
// it.
constexpr Span kVoucher{200, 300};
constexpr Span kDate = kVoucher.Next(500);
constexpr Span kDocument = kDate.Next(560);
constexpr Span kReference = kDocument.Next(620);
constexpr Span kDetailStart = kReference.Next(0);

}  // namespace

// MovementLine reads `loc` and `columns_` while the members are still being initialized. Both must
// stay declared before `movement_line_`, because members are built in order of declaration.
MovementListing::MovementListing(std::string procedure, AmountColumns columns, Picture detail_picture)
    : ReportProcedure(std::move(procedure), kFrameLine),
      columns_(columns),
      movement_line_(MovementLine(detail_picture)) {
  mch = {};
}

void MovementListing::PrintMovements(const Sql& movements, const Sql& order,
                                     const std::function<void()>& print_balances) {
  const int count = Count(Sql("SELECT COUNT(*) ?", movements), kMessageWithDriverText);
  if (count == 0) return;
  ExpectRows(count);
  const Sql select(
      "SELECT MCH.ANO,MCH.MES,MCH.CUENTA,MCH.IDTERCERO,MCH.COMPROBANTE,MCH.FECHACTABLE,MCH.DOCUMENTO,"
      "MCH.REFERENCIA1,MCH.DETALLE,MCH.TIPO,MCH.VALOR ? ORDER BY ?",
      movements, order);
  for (Rows lines = SelectColumns(select, kMessageWithDriverText); lines.Next();) {
    // Runs before the movement's sides are worked out: the callback can read the new row in `mch`,
    // but `loc.movement` still holds the previous one.
    print_balances();
    ShowProgress(mch.CUENTA + " " + mch.IDTERCERO);
    // Raised to upper case before SidesOf reads it, so "db" and "DB" give the same side.
    mch.TIPO = Upper(mch.TIPO);
    loc.movement = SidesOf(mch);
    Print(movement_line_);
  }
}

void MovementListing::SetThirdParty(const std::string& code, const Balance& balance) {
  Read(pro, {code});
  loc.TERCERO = Left(Clip(code) + " " + Clip(pro.RAZONSOCIAL), 100);
  loc.third_party = balance;
}

void MovementListing::SetAccount(const std::string& code, const Balance& balance) {
  ReadAccount(code);
  loc.NOMCUENTA = Left(Clip(code) + " " + Clip(cue.NOMCUENTA), 80);
  loc.account = balance;
}

std::vector<Source> MovementListing::Subtitles(Source first_year, Source first_month, Source last_year,
                                               Source last_month) {
  return {Phrase({"Períodos ", first_year, " ", first_month, " a ", last_year, " ", last_month}),
          Formatted(loc.NOMCUENTA, "s40")};
}

std::vector<Cell> MovementListing::MovementCaptions() const {
  return {Caption("Cbte", kVoucher), Caption("Fecha", kDate), Caption("Docto.", kDocument),
          Caption("Ref1.", kReference), Caption("Detalle", kDetailStart.UpTo(columns_.opening))};
}

// A larger indent moves the name within the text column; the amounts keep their places.
Row MovementListing::NamedBalance(std::string& name, Balance& balance, int indent) const {
  return columns_.BalanceRow({Show(name, "s40", columns_.Text().Indented(indent))}, balance);
}

Band MovementListing::MovementLine(Picture detail_picture) {
  return {columns_.MovementRow(
      {Show(mch.COMPROBANTE, "s4", kVoucher).Shrinking(), Show(mch.FECHACTABLE, "d6.", kDate),
       Show(mch.DOCUMENTO, "s10", kDocument).Shrinking(), Show(mch.REFERENCIA1, "s10", kReference).Shrinking(),
       Show(mch.DETALLE, detail_picture, kDetailStart.UpTo(columns_.debits))},
      loc.movement.debit, loc.movement.credit)};
}

Band MovementListing::TotalsLine(const char* caption) {
  return {columns_.BalanceRow({Caption(caption, columns_.Text())}, loc.totals).GrandTotal()};
}

TextLine MovementListing::ThirdPartyText() {
  return {loc.third_party.debits, loc.third_party.credits, ClosingOf(loc.third_party), loc.third_party.opening,
          loc.TERCERO};
}

// The name leads and the closing balance precedes the opening one, unlike ThirdPartyText, which
// puts the name last.
TextLine MovementListing::AccountText() {
  return {loc.NOMCUENTA, ClosingOf(loc.account), loc.account.opening, loc.account.debits, loc.account.credits};
}

TextLine MovementListing::MovementText() {
  return {mch.COMPROBANTE, mch.FECHACTABLE,    mch.DOCUMENTO,      mch.REFERENCIA1,
          mch.DETALLE,     loc.movement.debit, loc.movement.credit};
}

}  // namespace talverin::third_party
