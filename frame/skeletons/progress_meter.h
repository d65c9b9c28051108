#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/runtime/devices.h"
#include "platform/runtime/screen.h"

namespace talverin {

/// Thrown out of a report's loops when the user presses the progress window's cancel button.
struct ReportCancelled {};

/// Counts rows, and repaints the progress window no more often than the eye can follow. Reports serve it for
/// every line they print, so while lines come thick and fast it looks at the clock only every few of them.
class ProgressMeter {
 public:
  /// The window shows its first row at once.
  void Open(const ProgressWindow& window);
  void Close() { window_.reset(); }

  /// Starts counting anew.
  void Expect(int rows);

  void CountRow() { ++done_; }
  void SetItem(const std::string& item) { item_ = item; }
  void Service();

  /// For a job of steps that come with their number: the window counts them, "Imprimiendo página 3 de 12".
  PageProgress Steps(std::string what);

 private:
  std::unique_ptr<Progress> window_;
  std::string item_;
  long long done_ = 0;
  long long total_ = 0;
  std::chrono::steady_clock::time_point next_repaint_;
  std::chrono::steady_clock::time_point last_look_;
  int calls_between_looks_ = 1;
  int calls_until_look_ = 0;
};

}  // namespace talverin
