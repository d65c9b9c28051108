/*
 * Makes the labels, buttons and icons of the desktop's windows, and picks out the two key
 * combinations that they treat apart. NewButton takes its icon from NamedIcon, which looks the
 * name up in kIcons and lets the running style draw it, so no icon file is read.
 */
#include "platform/desktop/widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

#include "platform/output/toolkit.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

// Several names may share one standard icon; for a name listed twice the first entry would win.
constexpr std::pair<const char*, QStyle::StandardPixmap> kIcons[] = {
    {"Aceptar.ico", QStyle::SP_DialogApplyButton}, {"select.ico", QStyle::SP_DialogApplyButton},
    {"Exits.ico", QStyle::SP_DialogCloseButton},   {"cancelar.ico", QStyle::SP_DialogCancelButton},
    {"Ayuda.ico", QStyle::SP_DialogHelpButton},    {"autorizac.ico", QStyle::SP_FileDialogDetailedView},
    {"Guardar.ico", QStyle::SP_DialogSaveButton},
};

}  // namespace

QLabel* NewLabel(std::string_view text) {
  auto* label = new QLabel;
  label->setTextFormat(Qt::PlainText);
  label->setText(FromUtf8(text));
  return label;
}

QPushButton* NewButton(std::string_view text, std::string_view icon) {
  auto* button = new QPushButton(NamedIcon(icon), FromUtf8(text));
  button->setAutoDefault(false);
  return button;
}

QIcon NamedIcon(std::string_view name) {
  for (const auto& [known, standard] : kIcons) {
    if (SameText(known, name)) return QApplication::style()->standardIcon(standard);
  }
  return {};
}

// The whole combination is compared, so Ctrl+Alt+F11 is not Alt+F11 and gives nothing.
std::optional<WindowManager::Key> AlertKey(const QKeyEvent& event) {
  if (event.keyCombination() == (Qt::ALT | Qt::Key_F11)) return WindowManager::Key::AltF11;
  if (event.keyCombination() == (Qt::ALT | Qt::Key_F12)) return WindowManager::Key::AltF12;
  return std::nullopt;
}

}  // namespace talverin
