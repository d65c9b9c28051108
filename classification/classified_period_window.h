#pragma once

#include "frame/skeletons/period_level_window.h"

namespace talverin {

/// The period and level of a report that can be classified, and is "Resumido" or "Detallado". It opens with
/// no period and on "Resumido".
class ClassifiedPeriodWindow : public PeriodLevelWindow {
 public:
  using PeriodLevelWindow::PeriodLevelWindow;

 protected:
  void AddClassifiedBox();

  /// Every control, for a window that has none of its own.
  void AddUsualLines();

  void Init() override;

  /// Called with the user's choice in GLO:QCL, which is empty unless "Clasificado ?" is ticked.
  virtual void RunClassifiedReport() = 0;

 private:
  void RunReport() final;
};

}  // namespace talverin
