#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/pending_file.h"

namespace talverin {

/// A file inside a zip archive. Its content comes in pieces, each asked for twice and never all held at once.
struct ZipEntry {
  static ZipEntry Whole(std::string name, std::string content) {
    return {std::move(name), 1, [content = std::move(content)](int) { return content; }};
  }

  std::string name;
  int piece_count;
  std::function<std::string(int)> piece;
};

void WriteZip(const std::vector<ZipEntry>& entries, PendingFile& file);

}  // namespace talverin
