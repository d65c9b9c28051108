/*
 * Answers the program's requests to the user with Qt windows. The first DesktopScreen starts the
 * application, unless one is already there, and later ones use it again; each registers itself as
 * the screen in use and withdraws when destroyed. Most requests are passed on to dialog functions,
 * whose answers go straight back to the caller.
 */
#include "platform/desktop/desktop_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>
#include <cstdio>

#include "platform/desktop/device_window.h"
#include "platform/desktop/document_opener.h"
#include "platform/desktop/export_window.h"
#include "platform/desktop/focus_ring_style.h"
#include "platform/desktop/preview_dialog.h"
#include "platform/desktop/progress_dialog.h"
#include "platform/desktop/small_dialogs.h"
#include "platform/desktop/window_dialog.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/devices.h"

namespace talverin {
namespace {

// Qt reports that it cannot open a display as a fatal message and would then abort; this handler
// runs first and ends the process with a readable text and status 1. Messages of other types are
// dropped.
void EndForLackOfDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fputs("No hay una pantalla en la que abrir el menú. Sin pantalla, use talverin run.\n", stderr);
  // Leaves without running destructors, as the application may be only half built.
  std::_Exit(1);
}

void SpeakSpanish() {
  QLocale::setDefault({QLocale::Spanish, QLocale::Colombia});
  auto* translator = new QTranslator(qApp);
  // Without the translation file, Qt's own texts stay in English.
  if (translator->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
}

void StartApplication() {
  // Static because QApplication keeps using the count and the arguments for as long as it lives.
  static char program[] = "talverin";
  static char* arguments[] = {program, nullptr};
  static int count = 1;

  // Must come before the application, whose constructor is what fails without a display.
  qInstallMessageHandler(EndForLackOfDisplay);
  new QApplication(count, arguments);
  TameToolkit();
  QApplication::setStyle(new FocusRingStyle);
  // Dialogs may open and close one after another; otherwise, closing the last one open would make
  // Qt quit the application.
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView));
  SpeakSpanish();
}

}  // namespace

Desktop* NewDesktop() { return new DesktopScreen; }

DesktopScreen::DesktopScreen() {
  if (!QCoreApplication::instance()) StartApplication();
  UseScreen(this);
}

DesktopScreen::~DesktopScreen() { UseScreen(nullptr); }

std::optional<std::string> DesktopScreen::ChooseBooks() {
  return ChooseFileToRead("Abrir los libros", "", "Libros (*.db *.sqlite)");
}

void DesktopScreen::RunWindow(WindowManager& window) { RunWindowDialog(window); }

int DesktopScreen::Answer(const MessageBox& box) { return RunMessageBox(box); }

std::unique_ptr<Progress> DesktopScreen::OpenProgress(const ProgressWindow& window) {
  return OpenProgressDialog(window);
}

bool DesktopScreen::Preview(const PrintPreviewClass& preview) { return RunPreviewDialog(preview); }

std::optional<DeviceChoice> DesktopScreen::ChooseDevice(const DeviceChoice& offered, const KeptChoice& kept) {
  return RunDeviceWindow(offered, devices().Printers(), kept);
}

std::optional<ExportChoice> DesktopScreen::ChooseExport(const std::vector<std::string>& formats,
                                                        const std::string& offered_name,
                                                        const KeptChoice& kept) {
  return RunExportWindow(formats, offered_name, kept);
}

std::optional<Date> DesktopScreen::ChooseDate(Date offered) { return RunCalendar(offered); }

void DesktopScreen::SetClipboard(const std::string& text) {
  QApplication::clipboard()->setText(FromUtf8(text));
}

int DesktopScreen::OpenDocument(const std::string& file) { return OpenWithDesktop(file); }

}  // namespace talverin
