#pragma once

#include <string>

#include "platform/runtime/window_manager.h"

namespace talverin {

/// The name of a file to write, with its chooser. It always shows the whole path, and keeps the right ending.
class OutputFileField {
 public:
  OutputFileField(WindowManager& window, const std::string& offered_name);
  OutputFileField(const OutputFileField&) = delete;

  /// Such as ".pdf". It takes the place of the ending that was set before.
  void SetEnding(std::string ending);

  /// False, after saying why, when the file cannot be written or the user would rather not replace it.
  bool Confirm();

  std::string name() const { return base_name() + ending_; }
  std::string base_name() const;
  Controls controls() const { return {entry_, button_}; }

 private:
  void Complete();
  bool MayWrite() const;

  WindowManager& window_;
  std::string typed_;
  std::string ending_;
  Control& entry_;
  Control& button_;
};

}  // namespace talverin
