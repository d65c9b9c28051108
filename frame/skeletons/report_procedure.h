#pragma once

#include <optional>
#include <string>

#include "frame/library.h"
#include "frame/skeletons/drivers.h"
#include "frame/skeletons/page_header.h"
#include "frame/skeletons/procedure_frame.h"
#include "frame/skeletons/progress_meter.h"
#include "frame/skeletons/report_export.h"
#include "frame/skeletons/text_file.h"
#include "platform/data/globals.h"
#include "platform/runtime/report_engine.h"

namespace talverin {

/// Every report of the library: it asks for the device, checks the right, walks the driving rows in one
/// snapshot of the books, and delivers the pages. A subclass brings its layout and its accounting, in the
/// overrides below, which run in this order.
class ReportProcedure {
 public:
  /// The frame line opens the index of the page images.
  ReportProcedure(std::string procedure, std::string frame_line);
  virtual ~ReportProcedure() = default;

  /// The whole life of the report; its answer is left in GLOBALRESPONSE.
  void Run();

 protected:
  virtual void Init() {}
  virtual Layout BuildLayout() = 0;
  virtual TextLine TextColumns() = 0;
  virtual View Driver() = 0;

  /// Whether the classification leaves no line to print, as it does when a line must lie in every chosen range
  /// and one of them is empty; the report then says so, as it does for a period with no row.
  virtual bool ClassificationLeavesNothing() const;

  /// False passes over the driving row in hand: no TakeRecord and no text line.
  virtual bool ValidateRecord() { return true; }
  virtual void TakeRecord() = 0;

  /// After the last driving row.
  virtual void PrintClosing() {}

  /// When the user has cancelled, and the progress window is gone.
  virtual void AfterCancel() {}

  void Print(const Band& band);
  Layout LayoutWith(PageHeader header);

  /// The name that the report is listed by.
  const std::string& Name() const { return frame_.name(); }

  /// "Ref - " and the report's name, for a header that spells it the same.
  std::string Reference() const { return "Ref - " + Name(); }

  /// For a report that writes lines to the text file besides that of each driving row.
  void AppendTextFileLine(const TextLine& line) { text_file_.AppendTextFileLine(line); }

  /// For a report with a loop of its own: how many rows it will have, then one call for each.
  void ExpectRows(int count) { progress_.Expect(count); }
  void ShowProgress(const std::string& item);

  /// Changes the progress window's text without counting a row.
  void ShowItem(const std::string& item);

  /// May be changed until Init returns.
  ProgressWindow progress_window_;

  /// Gets its closing row after each driving row.
  ReportExport export_;

 private:
  bool AskOutputDevice();
  bool BuildPages();
  void OpenReport(const Layout& layout);
  bool TakeRecords();
  void AskPreview();
  void ExportFromPreview();

  ProcedureFrame frame_;
  std::string frame_line_;
  ProgressMeter progress_;
  TextFile text_file_;
  std::optional<PageSpool> pages_;
  std::optional<Layout> layout_;
  std::optional<ReportEngine> engine_;
};

}  // namespace talverin
