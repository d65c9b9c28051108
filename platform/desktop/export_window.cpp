#include "platform/desktop/export_window.h"

#include "platform/desktop/output_file_field.h"
#include "platform/output/system_devices.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

class ExportWindow : public WindowManager {
 public:
  ExportWindow(const std::vector<std::string>& formats, const std::string& offered_name)
      : WindowManager("Exportacion"), format_(formats.front()), file_(*this, offered_name) {
    Control& format = Drop("?Formato", format_, Join(formats, "|")).OnAccept([this] { ShowFormat(); });
    format.Store("EXCEL");
    AddLine("&Formato :", {format});
    AddLine("A&rchivo :", file_.controls());
    AddDefaultButton(Button("?Exportar", "&Exportar", [this] {
                       if (file_.Confirm()) Close(Response::Completed);
                     }).Icon("Guardar.ico"));
    AddCloseButton("?Cancelar", "Cancelar", "cancelar.ico");
    ShowFormat();
  }

  ExportChoice choice() const { return {format_, file_.name()}; }

 private:
  void ShowFormat() { file_.SetEnding(ExportEnding(format_)); }

  std::string format_;
  OutputFileField file_;
};

}  // namespace

std::optional<ExportChoice> RunExportWindow(const std::vector<std::string>& formats,
                                            const std::string& offered_name) {
  ExportWindow window(formats, offered_name);
  return window.Show() == Response::Completed ? std::optional(window.choice()) : std::nullopt;
}

}  // namespace talverin
