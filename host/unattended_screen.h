#pragma once

#include "host/answers.h"
#include "platform/runtime/screen.h"

namespace talverin {

/// Nobody at the screen: the command line answers, messages go to standard error, and a failure ends the run.
class UnattendedScreen : public Screen {
 public:
  UnattendedScreen(const RunOptions& options, Answers& answers) : options_(options), answers_(answers) {}

  /// The next report is the one that the output is to hold. An option that nothing has used by then never will
  /// be, and is refused before any output is written.
  void ExpectLastReport() { last_report_ = true; }

  /// Whether the reports that start from now on are cancelled in the output dialog.
  void CancelOutput(bool cancel) { cancels_output_ = cancel; }

  int reports_completed() const { return reports_completed_; }

  void RunWindow(WindowManager& window) override;
  int Answer(const MessageBox& box) override;
  std::unique_ptr<Progress> OpenProgress(const ProgressWindow& window) override;
  bool Preview(const PrintPreviewClass& preview) override;
  std::optional<DeviceChoice> ChooseDevice(const DeviceChoice& offered, const KeptChoice&) override;
  std::optional<ExportChoice> ChooseExport(const std::vector<std::string>& formats,
                                           const std::string& offered_name, const KeptChoice&) override;
  std::optional<Date> ChooseDate(Date) override { return std::nullopt; }
  bool MayExport() const override;
  int OpenDocument(const std::string& file) override;

 private:
  const RunOptions& options_;
  Answers& answers_;
  int open_windows_ = 0;
  int reports_completed_ = 0;
  bool last_report_ = false;
  bool cancels_output_ = false;
  mutable bool export_offered_ = false;
};

}  // namespace talverin
