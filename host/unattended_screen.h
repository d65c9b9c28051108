#pragma once

#include "host/answers.h"
#include "platform/runtime/screen.h"

namespace talverin {

/// Nobody at the screen: the command line answers, messages go to standard error, and a failure ends the run.
class UnattendedScreen : public Screen {
 public:
  UnattendedScreen(const RunOptions& options, Answers& answers) : options_(options), answers_(answers) {}

  /// From here on, an option that nothing has used will never be, and is refused before any output is written.
  void ExpectLastProcedure() { last_procedure_ = true; }

  int reports_completed() const { return reports_completed_; }

  void RunWindow(WindowManager& window) override;
  int Ask(const MessageBox& box) override;
  std::unique_ptr<Progress> OpenProgress(const ProgressWindow& window) override;
  bool Preview(const PrintPreviewClass& preview) override;
  std::optional<DeviceChoice> ChooseDevice(const DeviceChoice& offered) override;
  std::optional<ExportChoice> ChooseExport(const std::vector<std::string>& formats,
                                           const std::string& offered_name) override;
  std::optional<Date> ChooseDate(Date) override { return std::nullopt; }
  bool MayExport() const override { return !options_.export_format.empty(); }
  int OpenDocument(const std::string& file) override;

 private:
  const RunOptions& options_;
  Answers& answers_;
  int open_windows_ = 0;
  int reports_completed_ = 0;
  bool exported_ = false;
  bool last_procedure_ = false;
};

}  // namespace talverin
