/*
 * Drives a report from the device question to its delivery: Run builds the pages inside one
 * snapshot, and only then mails, previews and prints them. The subclass's bands go through the
 * engine into the page spool, while the same walk over the driving rows feeds the text file and
 * the export table. The progress meter is served along the way, and a cancel leaves the loops as
 * an exception that Run catches, except during an export, which catches its own.
 */
#include "frame/skeletons/report_procedure.h"

#include <algorithm>
#include <utility>

#include "frame/skeletons/page_files.h"
#include "platform/data/fetch.h"
#include "platform/runtime/devices.h"
#include "platform/runtime/pending_file.h"
#include "platform/runtime/text.h"
#include "platform/services/output_services.h"

namespace talverin {
namespace {

constexpr int kSmallestFont = 4, kLargestFont = 24;

bool PrintsIntoFile() { return Clip(qev.DESTINO) == "Disco"; }

// A layout wider than the portrait width turns the sheet even when the user did not ask for
// landscape.
Sheet ChosenSheet(const Layout& layout) {
  return {.title = layout.title,
          .landscape = qev.LANDSCAPE || layout.width > kPortraitWidth,
          .logo = Clip(qev.LOGO),
          .typeface = qev.SLCFONT ? Clip(qev.TYPEFACE) : "",
          .color = qev.SLCFONT ? qev.FONTCOLOR : 0};
}

std::optional<TextStyle> ChosenFont() {
  if (!qev.SLCFONT) return std::nullopt;
  // A size of 2 becomes 4 and 30 becomes 24, while zero or less takes the default size of
  // TextStyle.
  const int size = qev.FONTSIZE > 0 ? std::clamp(qev.FONTSIZE, kSmallestFont, kLargestFont) : TextStyle().size;
  return TextStyle{.size = static_cast<std::uint8_t>(size),
                   .bold = (qev.FONTSTYLE & qev.kBold) != 0,
                   .italic = (qev.FONTSTYLE & qev.kItalic) != 0};
}

PrintJob ChosenPrintJob() {
  const int copies = std::max(qev.NCOPIAS, 1);
  if (PrintsIntoFile()) return {Clip(qev.GENPRINT), Clip(qev.TMPFILE), copies};
  return {CurrentPrinter(), "", copies};
}

}  // namespace

ReportProcedure::ReportProcedure(std::string procedure, std::string frame_line)
    : progress_window_{.title = "Generando Reporte...",
                       .cancel = {.kind = Control::Kind::Button,
                                  .name = "?Progress:Cancel",
                                  .text = "Cancelar"},
                       .on_help = [this] { frame_.ShowProcedureHelp(); }},
      frame_(std::move(procedure)),
      frame_line_(std::move(frame_line)) {}

void ReportProcedure::Run() {
  // Stays the answer on each early way out: no device, no right, no rows, a cancel or a failure.
  Response response = Response::Cancelled;
  try {
    if (AskOutputDevice() && frame_.CheckProcedureRights() && BuildPages()) {
      AskPreview();
      response = Response::Completed;
    }
  } catch (const ReportCancelled&) {
    // The user knows, and nothing of a report cut short is delivered.
    progress_.Close();
    AfterCancel();
  } catch (const Failure& failure) {
    progress_.Close();
    ShowFailure(failure);
  }
  GLOBALRESPONSE = response;
}

bool ReportProcedure::AskOutputDevice() {
  glo.FECHA = Today();
  glo.HORA = SecondsSinceMidnight();
  O_GETDEV(ActiveIniManager);
  // The exchange comes first in the test, so the request is cleared whichever way it goes and does
  // not reach the next procedure.
  if (std::exchange(GLOBALREQUEST, Request::None) == Request::Change || qev.PROCESO.empty()) return false;
  if (PrintsIntoFile()) qev.SAVPRINTER = CurrentPrinter();
  return true;
}

bool ReportProcedure::BuildPages() {
  bool had_rows = false;
  {
    // The inner block ends the snapshot before the message about an empty report is shown, so it
    // is not held while the user reads. Init runs first because it may still change the progress
    // window, whose cancel button is secured right after it.
    const Snapshot snapshot;
    Init();
    frame_.ApplyControlSecurity(progress_window_.cancel);
    text_file_.CreateTextFile();
    OpenReport(layout_.emplace(BuildLayout()));
    progress_.Open(progress_window_);
    had_rows = TakeRecords();
    snapshot.Confirm();
  }
  if (had_rows) return true;
  progress_.Close();
  ShowFailure("No hay nada que imprimir con estos parámetros", layout_->title);
  return false;
}

void ReportProcedure::OpenReport(const Layout& layout) {
  // The engine is declared after the spool and the layout it is built from, so it is destroyed
  // before them.
  engine_.emplace(layout, pages_.emplace(ChosenSheet(layout)), ChosenFont());
}

bool ReportProcedure::ClassificationLeavesNothing() const {
  return glo.CLASIFICADO && std::ranges::any_of(glo.QCL.Chosen(), IsEmptyRange);
}

bool ReportProcedure::TakeRecords() {
  if (ClassificationLeavesNothing()) return false;
  const TextLine text_line = TextColumns();
  const View driver = Driver();
  // With no driving row the report ends before PrintClosing. Rows that ValidateRecord turns down
  // still count here, so a report that passes over all of them goes on to its closing and its
  // preview.
  const int row_count = driver.Count();
  if (row_count == 0) return false;

  progress_.Expect(row_count);
  // Counting in the loop's own step lets a row skipped by `continue` move the percentage too.
  for (Rows rows = driver.Open(); rows.Next(); progress_.CountRow()) {
    progress_.Service();
    if (!ValidateRecord()) continue;
    TakeRecord();
    text_file_.AppendTextFileLine(text_line);
    export_.AddExportRow(ReportExport::kClosingRow);
  }
  PrintClosing();
  engine_->Finish();
  return true;
}

// The progress window of the report stays open while its page images are written, and opens again while the
// pages print, so that a long job shows how far it has come and can be cancelled. The text file and the page
// images take their names together.
void ReportProcedure::AskPreview() {
  // Must exist before the text file is committed, so that the file joins the set. A cancel while
  // pages are copied leaves by exception before delivered.Commit.
  PendingFileSet delivered;
  text_file_.Commit();
  const std::string mailed = CountPagesAndMail(*pages_, frame_line_, progress_.Steps("Copiando página"));
  delivered.Commit();
  progress_.Close();
  if (!mailed.empty()) OnceNamed([mailed] { Notify(mailed, "Correo"); });

  PrintJob job = ChosenPrintJob();
  PrintPreviewClass preview{.pages = *pages_,
                            .settings = ActiveIniManager,
                            .print_target = job.file.empty() ? job.printer : job.file};
  if (export_.IsDefined()) preview.on_export = [this] { ExportFromPreview(); };
  if (!screen().Preview(preview)) return;

  progress_.Open(progress_window_);
  job.on_page = progress_.Steps("Imprimiendo página");
  devices().Print(*pages_, job);
  progress_.Close();
}

// The progress window opens once the user has chosen the file, and is gone before the user is told where it
// went. A cancelled export leaves no file and the preview open.
void ReportProcedure::ExportFromPreview() {
  std::optional<std::string> exported;
  {
    // Closes the meter on every way out, also when a Failure passes through to Run.
    struct ClosesProgress {
      ProgressMeter& meter;
      ~ClosesProgress() { meter.Close(); }
    } const closes{progress_};
    const PageProgress step = progress_.Steps("Exportando parte");
    try {
      exported = export_.Export(frame_.name(), [&](int done, int total) {
        // The window must be open before `step`, which shows its text in it.
        if (done == 0) progress_.Open(progress_window_);
        step(done, total);
      });
    } catch (const ReportCancelled&) {
    }
  }
  // Empty both when the user chose no file and when the progress window was cancelled; neither is
  // announced.
  if (exported) OnceNamed([told = *exported] { Notify(told, "Exportacion"); });
}

// Serves the meter for each band, so a cancel can be thrown from within TakeRecord or PrintClosing
// as well.
void ReportProcedure::Print(const Band& band) {
  engine_->Print(band);
  progress_.Service();
}

// The page number is asked for through a callback because BuildLayout runs before OpenReport has
// made the engine; it may be called only once pages are being printed.
Layout ReportProcedure::LayoutWith(PageHeader header) {
  return LayoutWithHeader(std::move(header), [this] { return engine_->page_number(); });
}

void ReportProcedure::ShowProgress(const std::string& item) {
  progress_.CountRow();
  ShowItem(item);
}

void ReportProcedure::ShowItem(const std::string& item) {
  progress_.SetItem(item);
  progress_.Service();
}

}  // namespace talverin
