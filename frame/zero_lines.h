#pragma once

#include "frame/balance.h"
#include "platform/data/globals.h"

namespace talverin {

/// The rule of every balance and ledger line: one whose figures all round to no whole peso is left out, unless
/// the window asked for zeros. Figures are an `Amount`, `Sides` or `Balance`.
template <typename Figures>
bool IsLeftOutAsZero(const Figures& figures) {
  return figures.RoundsToZero() && !glo.IMPRIMECEROS;
}

// The reports whose own rule differs keep it on purpose. Each of these is exact to the cent, and holds whatever
// the window says of zeros.

/// A balance row with no figure at all: no opening, no debit and no credit.
inline bool HasNoFigures(const Balance& balance) { return balance == Balance(); }

/// A balance row that neither debits nor credits, whatever its opening.
inline bool HasNoMovement(const Balance& balance) {
  return balance.debits.IsZero() && balance.credits.IsZero();
}

/// A line or total whose closing balance is nil, however much moved.
inline bool ClosesAtNil(Amount closing) { return closing.IsZero(); }

}  // namespace talverin
