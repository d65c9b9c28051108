/*
 * Asks for the format and the file of an export. The format decides the file's ending, at the
 * start and again after each change, and both answers are kept for the next time only once the
 * file has been confirmed. Cancelling yields nullopt.
 */
#include "platform/desktop/export_window.h"

#include "platform/desktop/kept_answers.h"
#include "platform/desktop/output_file_field.h"
#include "platform/output/system_devices.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr const char* kFormatKey = "FormatoExportado";
constexpr const char* kFileKey = "ArchivoExportado";

// The value passed in is the default, which comes back unchanged when nothing is kept under the
// key.
std::string Recalled(const KeptAnswers& kept, const char* key, std::string value) {
  kept.Recall(key, value);
  return value;
}

class ExportWindow : public WindowManager {
 public:
  // The list of formats must not be empty, since its first entry is the initial value.
  ExportWindow(const std::vector<std::string>& formats, const std::string& offered_name, const KeptChoice& kept)
      : WindowManager("Exportacion"),
        kept_(kept),
        format_(formats.front()),
        file_(*this, Recalled(kept_, kFileKey, offered_name)) {
    Control& format = Drop("?Formato", format_, Join(formats, "|")).OnAccept([this] { ShowFormat(); });
    // The kept format may not be among those offered this time, in which case "EXCEL" is tried.
    if (!format.Store(Recalled(kept_, kFormatKey, "EXCEL"))) format.Store("EXCEL");
    AddLine("&Formato :", {format});
    AddLine("A&rchivo :", file_.controls());
    AddDefaultButton(Button("?Exportar", "&Exportar", [this] { Finish(); }).Icon("Guardar.ico"));
    AddCloseButton("?Cancelar", "Cancelar", "cancelar.ico");
    ShowFormat();
  }

  ExportChoice choice() const { return {format_, file_.name()}; }

 private:
  void ShowFormat() { file_.SetEnding(ExportEnding(format_)); }

  void Finish() {
    if (!file_.Confirm()) return;
    kept_.Keep(kFormatKey, format_);
    kept_.Keep(kFileKey, file_.name());
    Close(Response::Completed);
  }

  // The order matters: file_ is built from an answer that kept_ recalls.
  KeptAnswers kept_;
  std::string format_;
  OutputFileField file_;
};

}  // namespace

std::optional<ExportChoice> RunExportWindow(const std::vector<std::string>& formats,
                                            const std::string& offered_name, const KeptChoice& kept) {
  ExportWindow window(formats, offered_name, kept);
  return window.Show() == Response::Completed ? std::optional(window.choice()) : std::nullopt;
}

}  // namespace talverin
