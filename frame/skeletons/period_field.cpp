/*
 * Handles a year and month entered as a pair, with a button that lists the periods. The global
 * record cpc carries the period between the fields, the fetch and the lookup, and its month also
 * serves as a default for a year typed alone. The order of the steps matters, since priming
 * overwrites that record.
 */
#include "frame/skeletons/period_field.h"

#include "platform/data/fetch.h"
#include "platform/data/names.h"
#include "platform/services/lookups.h"

namespace talverin {

PeriodField::PeriodField(ParameterWindow& window, const PeriodNames& names, std::string& year,
                         std::string& month, Checked checked)
    : year_entry(window.Entry(names.year, year, YearPicture())),
      month_entry(window.Entry(names.month, month, MonthPicture())),
      button(window.Button(names.button, "...", nullptr)),
      window_(window),
      year_(year),
      month_(month) {
  // on_button runs even when the lookup was cancelled and the period is unchanged.
  button.OnAccept([this] {
    Choose();
    if (on_button) on_button();
  });
  if (checked == Checked::Neither) return;
  // Only one of the two entries is checked, so the other can be left without a lookup opening.
  Control& entry = checked == Checked::Year ? year_entry : month_entry;
  entry.OnAccept([this, &entry] { Check(entry); });
}

PeriodField::PeriodField(ParameterWindow& window, std::string button_name, Checked checked)
    : PeriodField(window, {"?GLO:ANO", "?GLO:MES", std::move(button_name)}, glo.ANO, glo.MES, checked) {}

PeriodField PeriodField::FirstOfRange(ParameterWindow& window, std::string button_name, Checked checked) {
  // The handlers keep `this`; returning a braced list builds the object in the caller's place,
  // with no copy or move.
  return {window,
          {"?glo:ano_incial", "?glo:mes_inicial", std::move(button_name)},
          glo.ANO_INCIAL,
          glo.MES_INICIAL,
          checked};
}

PeriodField PeriodField::LastOfRange(ParameterWindow& window, std::string button_name, Checked checked) {
  return {window,
          {"?glo:ano_final", "?glo:mes_final", std::move(button_name)},
          glo.ANO_FINAL,
          glo.MES_FINAL,
          checked};
}

bool PeriodField::Exists() const {
  Prime();
  return Fetch(cpc);
}

void PeriodField::FillFrom(const PeriodField& other) {
  // Only the year decides: when it is empty, a month already typed is replaced too.
  if (!year_.empty()) return;
  year_ = other.year_;
  month_ = other.month_;
}

void PeriodField::Prime() const { cpc = {.COMPANIA = glo.CIAUSR, .ANO = year_, .MES = month_}; }

// A year typed before its month goes with the month of the period last looked at.
bool PeriodField::TakeMonthInHand() {
  // With cpc.MES at "04", typing 2023 and no month gives 2023 04, provided that period exists. The
  // month is passed as a copy because Read works on the same record.
  if (!month_.empty() || !Read(cpc, {glo.CIAUSR, year_, std::string(cpc.MES)})) return false;
  month_ = cpc.MES;
  return true;
}

bool PeriodField::Choose() {
  Prime();
  if (!window_.RunWindowLookup(PLIX0::SLCCPCG)) return false;
  year_ = cpc.ANO;
  month_ = cpc.MES;
  return true;
}

void PeriodField::Check(Control& entry) {
  // TakeMonthInHand must come before Exists, whose Prime would replace the month in hand with the
  // empty one. The list opens only if both fail, and cancelling it returns the focus without
  // calling on_typed. An empty entry is accepted.
  if (!entry.field->IsEmpty() && !TakeMonthInHand() && !Exists() && !Choose()) return window_.Focus(entry);
  if (on_typed) on_typed();
}

}  // namespace talverin
