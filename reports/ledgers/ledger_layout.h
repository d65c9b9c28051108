#pragma once

#include <string>
#include <vector>

#include "classification/heading.h"
#include "frame/movements.h"
#include "frame/skeletons/amount_columns.h"
#include "frame/skeletons/text_file.h"
#include "platform/runtime/layout.h"

/// The columns, rows and text-file values that the ledgers have in common. The variables are borrowed.
namespace talverin::ledgers {

constexpr AmountColumns kAmounts(980);
constexpr Span kName = kAmounts.Text();
constexpr int kIndent = 120;

constexpr Span kVoucher{2 * kIndent, 260};
constexpr Span kDate = kVoucher.Next(490);
constexpr Span kDocument = kDate.Next(520);
constexpr Span kReference = kDocument.Next(520);
constexpr Span kCheque = kReference.Next(480);
constexpr Span kDetail = kCheque.Next(0).UpTo(kAmounts.debits);

inline constexpr const char* kMovementsOfAccount = "Movimientos de la Cuenta";
inline constexpr const char* kGrandTotal = "Total General :";

/// "110505  Caja general": the account in `sac` with its name in `cue`.
std::string AccountLabel();

/// A text that is drawn smaller before it is cut.
Cell Label(Source text, Picture picture, Span span);

Break ClassificationBreak(ClassificationHeading& group);
Band ThirdPartyLine(std::string& label, Balance& balance);

/// "Cbte" to "Detalle".
std::vector<Cell> MovementCaptions();
Band MovementHeading(std::string& account_label, std::vector<Cell> captions);

/// The movement in `mch`, with the date and the document that the ledger shows for it.
Band MovementLine(Source date, std::string& document, Sides& sides);

/// Closes every group.
Band DebitAndCreditTotals(Balance& totals);

// Runs of a text-file line.
TextLine BalanceColumns(Balance& balance);
TextLine MovementHeadingColumns(std::string& account_label);
TextLine MovementColumns(std::string& document, Sides& sides);
TextLine AccountTotalColumns(Balance& third_parties);

}  // namespace talverin::ledgers
