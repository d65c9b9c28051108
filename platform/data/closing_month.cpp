/*
 * Looks up period 13 of the user's company for a month entry and its matching year, and turns its
 * absence into a message at the window.
 */
#include "platform/data/closing_month.h"

#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr const char* kClosingMonth = "13";

const std::string* YearOf(Field month) {
  if (month == Field(glo.MES)) return &glo.ANO;
  if (month == Field(glo.MES_INICIAL)) return &glo.ANO_INCIAL;
  return nullptr;
}

}  // namespace

std::string MissingClosingMonth(Field month) {
  const std::string* year = YearOf(month);
  // Without its year, the window's own check asks for the period.
  if (!year || IsBlank(*year) || Clip(month.Text()) != kClosingMonth) return "";
  CPC period{.COMPANIA = glo.CIAUSR, .ANO = Clip(*year), .MES = kClosingMonth};
  // The record carries company, year and month as the key; a period that is found needs no
  // message.
  if (Fetch(period)) return "";
  return "La compañía " + Quotable(Clip(glo.CIAUSR)) + " no tiene período 13 en " + Quotable(Clip(*year));
}

bool RefuseMissingClosingMonth(WindowManager& window) {
  for (Field month : {Field(glo.MES), Field(glo.MES_INICIAL)}) {
    Control* entry = window.FindEditorOf(month);
    // Hidden or absent entries are skipped, since the user could not correct them.
    if (!entry || !entry->IsVisible()) continue;
    const std::string missing = MissingClosingMonth(month);
    if (missing.empty()) continue;
    ShowFailure("El mes 13 no sirve. " + missing + ".", "", MessageBox::Icon::Exclamation);
    window.Focus(*entry);
    // Stops at the first refusal, so one message is shown and the focus stays on its entry.
    return true;
  }
  return false;
}

}  // namespace talverin
