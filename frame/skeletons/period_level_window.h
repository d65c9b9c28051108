#pragma once

#include "frame/skeletons/code_field.h"
#include "frame/skeletons/period_field.h"

namespace talverin {

/// A window that asks for one period and an account level, and runs its report on "&Reporte".
class PeriodLevelWindow : public ParameterWindow {
 public:
  using ParameterWindow::ParameterWindow;

 protected:
  /// The last lines and the buttons. A subclass calls this once, naming the secured controls of its own lines.
  void AddPeriodAndLevel(std::vector<std::string> secured = {});

  /// Called once the fields are checked, with the period in `cpc` and the level in `nvl`.
  virtual void RunReport() = 0;

  PeriodField period_{*this, "?CallLookup"};
  LevelField level_{*this, "?CallLookup:2"};

 private:
  bool CheckFields();
};

}  // namespace talverin
