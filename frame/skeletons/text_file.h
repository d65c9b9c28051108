#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/pending_file.h"
#include "platform/runtime/source.h"

namespace talverin {

/// The values of one line. Amounts are written "n015.2" and dates "D6."; use Formatted for any other picture.
using TextLine = std::vector<Source>;

TextLine operator+(TextLine line, const TextLine& more);

/// The ".syt" file of the destination "Archivo". For any other destination it does nothing.
class TextFile {
 public:
  void CreateTextFile();
  void AppendTextFileLine(const TextLine& line);
  void Commit();

 private:
  std::optional<PendingFile> file_;
};

}  // namespace talverin
