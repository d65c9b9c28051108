#pragma once

#include <string>

namespace talverin {

inline constexpr const char* kMailPasswordVariable = "TALVERIN_SMTP_PASSWORD";

/// The group [mail] of talverin.ini, in the user's configuration folder.
struct MailSettings {
  static MailSettings Read();

  std::string file;
  std::string server;      ///< "host", "host:port", or the same after "smtp://" or "smtps://".
  std::string sender;      ///< A bare address.
  std::string recipients;  ///< For a letter that names none.
  std::string user;        ///< Empty to log in as the sender, where there is a password.
  std::string ca_file;     ///< The authority that signed the server's certificate, if the system lacks it.
  std::string password;    ///< From the environment, never from the file.
};

}  // namespace talverin
