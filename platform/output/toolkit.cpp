#include "platform/output/toolkit.h"

#include <QGuiApplication>
#include <clocale>

namespace talverin {
namespace {

void ShowOnlyFatal(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

void EnsureToolkit() {
  if (QCoreApplication::instance()) return;
  static char program[] = "talverin", option[] = "-platform", platform[] = "offscreen";
  static char* arguments[] = {program, option, platform, nullptr};
  static int count = 3;

  qInstallMessageHandler(ShowOnlyFatal);
  QGuiApplication::setDesktopSettingsAware(false);
  // Never destroyed: by the time that statics are, the toolkit's own are gone.
  new QGuiApplication(count, arguments);
  TameToolkit();
}

void TameToolkit() {
  // Standard error is for the user, who hears of every failure in Spanish.
  qInstallMessageHandler(ShowOnlyFatal);
  // The toolkit adopts the user's locale, whose decimal comma must not reach a statement or a file.
  std::setlocale(LC_NUMERIC, "C");
}

}  // namespace talverin
