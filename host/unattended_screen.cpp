/*
 * Stands in for a user: it fills windows from the command line's answers, presses their default
 * buttons and chooses the output from the options. Only the report announced as the last one goes
 * to the requested output, except that mail applies to every report. Flags set by one call steer
 * later ones, so the order in which a report asks about exporting, progress and devices matters.
 */
#include "host/unattended_screen.h"

#include <unistd.h>

#include <iostream>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr const char* kEraseLine = "\r\033[K";

// Tests standard error, where the messages go, so that a redirected log gets no control sequences.
bool HasTerminal() { return isatty(STDERR_FILENO); }

class TerminalProgress : public Progress {
 public:
  ~TerminalProgress() override {
    if (HasTerminal()) std::cerr << kEraseLine;
  }

  bool Show(int percent, const std::string& item) override {
    if (HasTerminal()) std::cerr << kEraseLine << percent << " %  " << Quotable(item);
    return true;
  }
};

}  // namespace

void UnattendedScreen::RunWindow(WindowManager& window) {
  if (answers_.IsEditingRow()) {
    answers_.FillRowEditor(window);
  } else {
    // Only the outermost window takes the general answers; windows opened from it still have their
    // rows classified.
    if (open_windows_ == 0) answers_.FillWindow(window);
    answers_.ClassifyRows(window);
  }
  // Raised while the button is pressed, because the press may open further windows, which must not
  // count as outermost.
  ++open_windows_;
  if (window.default_button()) Press(window, *window.default_button());
  --open_windows_;
}

int UnattendedScreen::Answer(const MessageBox& box) {
  if (HasTerminal()) std::cerr << kEraseLine;
  std::cerr << (IsBlank(box.caption) ? "" : box.caption + ": ") << Clip(box.text) << '\n';
  // Thrown after the text is written, so the reason is seen before the run ends.
  if (box.is_failure) throw ProgramEnd{};
  // Picks the last button: of three buttons, the answer is index 2.
  return static_cast<int>(box.buttons.size()) - 1;
}

std::unique_ptr<Progress> UnattendedScreen::OpenProgress(const ProgressWindow&) {
  // By now a report with an export has called MayExport; if the last one has not, the requested
  // export is refused before the report proceeds.
  if (last_report_ && !options_.export_format.empty() && !export_offered_)
    throw Failure("Este informe no tiene exportación");
  return std::make_unique<TerminalProgress>();
}

bool UnattendedScreen::Preview(const PrintPreviewClass& preview) {
  if (preview.on_export) preview.on_export();
  ++reports_completed_;
  return last_report_ && !options_.FilePrinter().empty();
}

std::optional<DeviceChoice> UnattendedScreen::ChooseDevice(const DeviceChoice& offered, const KeptChoice&) {
  if (cancels_output_) return std::nullopt;
  // A later report would replace its files, and if that one failed they would pass for its own.
  if (!last_report_ && options_.destination != "Email") return offered;
  if (last_report_) {
    // Checked before a device is returned, so an unused option stops the run before this report is
    // output.
    answers_.CheckFieldsTaken();
    answers_.CheckRangesTaken();
  }
  // Starts from the offer so that settings the options do not cover stay as offered.
  DeviceChoice choice = offered;
  choice.destination = options_.destination;
  choice.printer = options_.FilePrinter();
  choice.file = options_.output;
  return choice;
}

std::optional<ExportChoice> UnattendedScreen::ChooseExport(const std::vector<std::string>&, const std::string&,
                                                           const KeptChoice&) {
  const std::string& output = options_.output;
  const bool has_pages_ending = !options_.FilePrinter().empty();
  // When the output also names a file of pages, the export drops that ending: "saldos.pdf" gives
  // "saldos". A name without a dot stays whole, as rfind then returns npos.
  return ExportChoice{options_.export_format, has_pages_ending ? output.substr(0, output.rfind('.')) : output};
}

// Only a report that has an export asks, and it does so before its progress window opens.
bool UnattendedScreen::MayExport() const {
  export_offered_ = true;
  return !options_.export_format.empty();
}

int UnattendedScreen::OpenDocument(const std::string& file) {
  constexpr int kOpened = 33;
  std::cerr << Readable("Resultado en " + file) << '\n';
  return kOpened;
}

}  // namespace talverin
