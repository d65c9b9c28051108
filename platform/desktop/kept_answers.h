#pragma once

#include <QSettings>
#include <optional>
#include <string>

#include "platform/runtime/screen.h"

namespace talverin {

/// The INI file of an INI manager. A bare name lies in the user's configuration folder. One that is a pipe, a
/// device or a socket is refused.
QString SettingsFile(const INIClass& settings);

/// What a dialog keeps for one report, in the INI file of the manager in use.
class KeptAnswers {
 public:
  explicit KeptAnswers(const KeptChoice& kept);

  /// Leaves the value as it is where nothing is kept under the key.
  void Recall(const char* key, std::string& value) const;
  void Keep(const char* key, const std::string& value);

 private:
  QString KeyOf(const char* key) const;

  std::optional<QSettings> settings_;
  QString report_;
};

}  // namespace talverin
