#pragma once

#include "platform/desktop/desktop.h"

namespace talverin {

class DesktopScreen : public Desktop {
 public:
  /// Where no display can be opened, it says so and ends the process, as the toolkit leaves no other way out.
  DesktopScreen();
  DesktopScreen(const DesktopScreen&) = delete;
  ~DesktopScreen() override;

  std::optional<std::string> ChooseBooks() override;
  void RunWindow(WindowManager& window) override;
  int Answer(const MessageBox& box) override;
  std::unique_ptr<Progress> OpenProgress(const ProgressWindow& window) override;
  bool Preview(const PrintPreviewClass& preview) override;
  std::optional<DeviceChoice> ChooseDevice(const DeviceChoice& offered, const KeptChoice& kept) override;
  std::optional<ExportChoice> ChooseExport(const std::vector<std::string>& formats,
                                           const std::string& offered_name, const KeptChoice& kept) override;
  std::optional<Date> ChooseDate(Date offered) override;
  void SetClipboard(const std::string& text) override;
  int OpenDocument(const std::string& file) override;
};

}  // namespace talverin
