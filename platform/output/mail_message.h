#pragma once

#include <string>
#include <vector>

#include "platform/runtime/pending_file.h"

namespace talverin {

/// The bare addresses of a list separated by commas, semicolons or blanks. Anything else in it is a Failure.
std::vector<std::string> ParseAddresses(const std::string& list);

struct AttachedFile {
  std::string name;  ///< The attachment takes the last part of it.
  std::string path;  ///< Where it is read.
};

struct MailMessage {
  /// As MIME, with one attachment in memory at a time.
  void Write(const ByteSink& write) const;

  std::string sender;                   ///< From ParseAddresses.
  std::vector<std::string> recipients;  ///< Likewise.
  std::string subject;
  std::string text;
  std::vector<AttachedFile> attached_files;
};

}  // namespace talverin
