/*
 * Reads the mail settings from the ini file and the password from the environment. A missing file
 * or key gives empty texts, which callers test for.
 */
#include "platform/output/mail_settings.h"

#include <QSettings>
#include <QStandardPaths>

#include "platform/runtime/failure.h"
#include "platform/runtime/special_file.h"

namespace talverin {

MailSettings MailSettings::Read() {
  const QString file =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/talverin.ini";
  // Comes before QSettings, which would open whatever stands at that path.
  RefuseSpecialFile(file.toStdString(), "No se pudo leer " + file.toStdString());
  QSettings settings(file, QSettings::IniFormat);
  settings.beginGroup("mail");
  // A value with commas reads as a list.
  const auto text = [&](const char* key) {
    // QSettings splits an unquoted value at its commas; joining the pieces restores the list of
    // recipients as one text.
    return settings.value(key).toStringList().join(',').trimmed().toStdString();
  };
  const MailSettings mail{.file = file.toStdString(),
                          .server = text("server"),
                          .sender = text("sender"),
                          .recipients = text("recipients"),
                          .user = text("user"),
                          .ca_file = text("ca_file"),
                          .password = qgetenv(kMailPasswordVariable).toStdString()};
  // Failures to read or parse are kept in the status, not thrown.
  if (settings.status() != QSettings::NoError) throw Failure("No se pudo leer " + mail.file);
  return mail;
}

}  // namespace talverin
