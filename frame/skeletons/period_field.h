#pragma once

#include "frame/skeletons/parameter_window.h"

namespace talverin {

/// The names by which security knows a period's controls.
struct PeriodNames {
  std::string year, month, button;
};

/// A year, a month and their lookup button. A period that is found or chosen fills both, and stays in `cpc`.
class PeriodField {
 public:
  /// The entry that opens the lookup when what was typed names no period.
  enum class Checked { Neither, Year, Month };

  PeriodField(ParameterWindow& window, const PeriodNames& names, std::string& year, std::string& month,
              Checked checked);
  PeriodField(const PeriodField&) = delete;

  /// GLO:ANO and GLO:MES.
  PeriodField(ParameterWindow& window, std::string button_name, Checked checked = Checked::Month);

  /// GLO:ANO_INCIAL and GLO:MES_INICIAL, where a range does not start at GLO:ANO.
  static PeriodField FirstOfRange(ParameterWindow& window, std::string button_name, Checked checked);

  /// GLO:ANO_FINAL and GLO:MES_FINAL.
  static PeriodField LastOfRange(ParameterWindow& window, std::string button_name, Checked checked);

  bool IsFilled() const { return !AnyEmpty({year_, month_}); }

  /// Whether the user's company has this period; it is then in `cpc`.
  bool Exists() const;

  /// Takes the other's period while its own year is empty.
  void FillFrom(const PeriodField& other);

  Controls controls() const { return {year_entry, month_entry, button}; }

  Control& year_entry;
  Control& month_entry;
  Control& button;

  /// Run after the checked entry is accepted, and after the button whatever its lookup answered.
  std::function<void()> on_typed, on_button;

 private:
  void Prime() const;
  bool TakeMonthInHand();
  bool Choose();
  void Check(Control& entry);

  ParameterWindow& window_;
  std::string& year_;
  std::string& month_;
};

}  // namespace talverin
