#pragma once

#include "platform/data/globals.h"

namespace talverin {

/// The rule of every balance and ledger line: one whose figures all round to no whole peso is left out, unless
/// the window asked for zeros. Figures are an `Amount`, `Sides` or `Balance`.
template <typename Figures>
bool IsLeftOutAsZero(const Figures& figures) {
  return figures.RoundsToZero() && !glo.IMPRIMECEROS;
}

}  // namespace talverin
