#pragma once

#include <set>
#include <string>

#include "host/run_options.h"
#include "platform/runtime/window_manager.h"

namespace talverin {

/// Puts the values of `--set` and `--classify` where a user would have typed them. Whatever a user could not
/// have done is a Failure.
class Answers {
 public:
  /// Refuses at once what is wrong whichever procedure runs.
  explicit Answers(const RunOptions& options);

  void SetGlobals();
  void FillWindow(WindowManager& window);

  /// For a window with the classification list: runs its row editor for each range.
  void ClassifyRows(WindowManager& picker);

  /// Whether the window that opens now is that editor, which FillRowEditor answers.
  bool IsEditingRow() const { return edited_range_ != nullptr; }
  void FillRowEditor(WindowManager& editor);

  /// Refuses a window's own field that no window had.
  void CheckFieldsTaken() const;
  void CheckRangesTaken() const;

 private:
  void Apply(const Setting& setting, WindowManager* window);

  const RunOptions& options_;
  std::set<std::string> fields_taken_;
  bool ranges_taken_ = false;
  const ClassifiedRange* edited_range_ = nullptr;
};

/// Presses a button, unless security has locked it.
void Press(WindowManager& window, Control& button);

}  // namespace talverin
