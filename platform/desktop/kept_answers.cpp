/*
 * Reads and writes a dialog's answers in an INI file, in a group for each report. Without settings
 * or a report name, settings_ stays empty, and then Recall leaves values alone and Keep does
 * nothing.
 */
#include "platform/desktop/kept_answers.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/output/toolkit.h"
#include "platform/runtime/special_file.h"
#include "platform/runtime/text.h"

namespace talverin {

QString SettingsFile(const INIClass& settings) {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  // An absolute name is taken as it is; only a relative one is resolved against the folder.
  const QString file = folder.absoluteFilePath(FromUtf8(settings.file_name));
  // This has to come before QSettings opens the file, as reading a pipe could block.
  RefuseSpecialFile(file.toStdString(), "No se pudo leer " + file.toStdString());
  return file;
}

// A report goes by its C name, which has no character that the file would have to escape.
KeptAnswers::KeptAnswers(const KeptChoice& kept) : report_(FromUtf8(Replace(kept.report, ":", "_"))) {
  if (kept.settings && !kept.report.empty())
    settings_.emplace(SettingsFile(*kept.settings), QSettings::IniFormat);
}

void KeptAnswers::Recall(const char* key, std::string& value) const {
  if (settings_ && settings_->contains(KeyOf(key)))
    value = settings_->value(KeyOf(key)).toString().toStdString();
}

void KeptAnswers::Keep(const char* key, const std::string& value) {
  if (settings_) settings_->setValue(KeyOf(key), FromUtf8(value));
}

// QSettings takes the part before the slash as the INI section.
QString KeptAnswers::KeyOf(const char* key) const { return report_ + "/" + key; }

}  // namespace talverin
