/*
 * Keeps a typed file name complete and checks it before use. Typing, choosing and changing the
 * ending all pass through Complete, which rewrites typed_ as a whole path with the current ending.
 */
#include "platform/desktop/output_file_field.h"

#include <QDir>
#include <QFileInfo>

#include "platform/desktop/small_dialogs.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

bool Refuse(const std::string& reason) {
  Notify(reason, "", MessageBox::Icon::Exclamation);
  return false;
}

bool MayReplace(const std::string& file) {
  constexpr int kReplace = 0;
  return screen().Ask({.text = "Ya existe " + file + "\n¿Desea reemplazarlo?",
                       .icon = MessageBox::Icon::Question,
                       .buttons = {"&Reemplazar", "Cancelar"}}) == kReplace;
}

}  // namespace

OutputFileField::OutputFileField(WindowManager& window, const std::string& offered_name)
    : window_(window),
      typed_(offered_name),
      entry_(window.Entry("?Archivo", typed_, "s").OnAccept([this] { Complete(); })),
      button_(window.Button("?ElegirArchivo", "...", [this] {
        typed_ = ChooseFileToWrite(name(), "Archivos " + ending_ + " (*" + ending_ + ")").value_or(typed_);
        Complete();
      })) {}

void OutputFileField::SetEnding(std::string ending) {
  // The old ending must come off while ending_ still holds it.
  typed_ = base_name();
  ending_ = std::move(ending);
  Complete();
}

// Letter case is ignored, so with ".pdf" set, VENTAS.PDF gives VENTAS, and name() then gives
// VENTAS.pdf.
std::string OutputFileField::base_name() const {
  const bool has_ending = Upper(typed_).ends_with(Upper(ending_));
  return typed_.substr(0, typed_.size() - (has_ending ? ending_.size() : 0));
}

void OutputFileField::Complete() {
  // A blank name stays blank; completing it would make a path out of the ending alone.
  if (IsBlank(base_name())) return;
  QString path = FromUtf8(Trim(name()));
  if (path.startsWith("~/")) path.replace(0, 1, QDir::homePath());
  typed_ = QFileInfo(path).absoluteFilePath().toStdString();
}

bool OutputFileField::Confirm() {
  if (MayWrite()) return true;
  window_.Focus(entry_);
  return false;
}

// Asks about replacing last, once there is a name and its folder exists. A folder typed as /tmp/
// has been completed to /tmp/.pdf, whose base name still ends in a slash, so it is refused as
// having no name.
bool OutputFileField::MayWrite() const {
  if (IsBlank(base_name()) || base_name().ends_with('/')) return Refuse("Indique el nombre del archivo");
  const QFileInfo file(FromUtf8(name()));
  if (!file.dir().exists()) return Refuse("No existe la carpeta " + file.path().toStdString());
  return !file.exists() || MayReplace(name());
}

}  // namespace talverin
