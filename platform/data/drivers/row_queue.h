#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/scratch_file.h"

namespace talverin {

using TextRow = std::vector<std::string_view>;

/// Rows that wait to be read, first in first out; all but a few wait on disk.
class RowQueue {
 public:
  void Push(const TextRow& row);

  /// Fills as many columns as the row has; they last until the next call. False when there is no row.
  bool Pop(TextRow& row);

 private:
  bool Refill();

  std::string newest_;
  std::optional<ScratchFile> file_;
  std::deque<std::size_t> chunk_sizes_;
  std::uint64_t next_chunk_ = 0;
  std::string oldest_;
  std::string_view unread_;
};

}  // namespace talverin
