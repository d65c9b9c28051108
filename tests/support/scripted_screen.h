#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/window_manager.h"
#include "tests/support/books.h"

namespace talverin::test {

using Step = std::function<void(WindowManager& window)>;
using Steps = std::vector<Step>;

// Each acts on the window on top, and fails the test if a user could not have done it. Controls go by their
// names.
Step Type(std::string control, std::string text);           ///< Types, ticks ("1") or chooses, and accepts.
Step ExpectRefused(std::string control, std::string text);  ///< What is typed is not taken: nothing changes.
Step Press(std::string button);
Step Highlight(std::string list, std::string first_cell, int column = 0);
Step Key(WindowManager::Key key);
Step CloseWindow();
Step Do(std::function<void()> action);

/// In a lookup: chooses the row whose leading cells are these, joined by "|".
Step Choose(std::string leading_cells);

Step ExpectTitle(std::string title);
Step ExpectShown(std::string control, std::string text);
Step ExpectVisible(std::string control, bool visible = true);
Step ExpectEnabled(std::string control, bool enabled = true);
Step ExpectFocus(std::string control);
Step ExpectRows(std::string list, Lines rows);  ///< Cells joined by "|".

/// The oldest message that no step has expected yet, as "caption: text" or just its text.
Step ExpectMessage(std::string message);

/// A report asked for its device. Unless the test has set `device`, that is cancelled and the report ends
/// there.
Step ExpectReport(std::string procedure);

/// A user who follows a script, in the test's own process, on the company "01" and with every global fresh.
class ScriptedScreen : public Screen {
 public:
  explicit ScriptedScreen(const Books& books);
  ~ScriptedScreen() override;

  /// Calls the procedure. Whichever window is on top takes the next step; when they run out, windows are
  /// closed. Every message and every report must have been expected by then.
  void Play(void (*procedure)(), const Steps& steps);

  void RunWindow(WindowManager& window) override;
  int Answer(const MessageBox& box) override;
  std::unique_ptr<Progress> OpenProgress(const ProgressWindow& window) override;
  bool Preview(const PrintPreviewClass& preview) override;
  std::optional<DeviceChoice> ChooseDevice(const DeviceChoice& offered, const KeptChoice&) override;
  std::optional<ExportChoice> ChooseExport(const std::vector<std::string>& formats,
                                           const std::string& offered_name, const KeptChoice&) override {
    offered_exports.push_back(formats);
    offered_files.push_back(offered_name);
    return export_choice;
  }
  std::optional<Date> ChooseDate(Date) override { return date; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  int OpenDocument(const std::string& file) override;

  // The answers.
  std::optional<DeviceChoice> device;
  std::optional<Date> date;
  std::optional<int> button;  ///< Of a message; by default its last.
  bool cancel_progress = false;
  bool prints = false;  ///< Of the preview.
  std::optional<ExportChoice> export_choice;
  int opener_result = 33;
  std::function<void()> on_progress;
  std::function<void(const PrintPreviewClass&)> on_preview;

  // What happened.
  std::deque<std::string> messages;
  std::deque<std::string> reports;
  Lines documents;
  std::string clipboard;
  std::vector<Lines> offered_exports;  ///< The formats, each time an export was asked for.
  Lines offered_files;                 ///< By the dialogs for the device and the export, in order.
  std::vector<Lines> pages;            ///< Of the last preview, as a Printout has them.
  Lines progress_shown;                ///< Each line that a progress window showed, in order.
  Lines messages_over_progress;        ///< Those shown while a progress window stood behind them.
  int open_progress_windows = 0;

 private:
  std::unique_ptr<Database> books_;
  std::deque<Step> steps_;
};

}  // namespace talverin::test
