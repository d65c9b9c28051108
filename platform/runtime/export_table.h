#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/field.h"
#include "platform/runtime/scratch_file.h"

namespace talverin {

struct ExportColumn {
  int ID = 0;  ///< From 1.
  std::string NOMBRE;
  int LONGITUD = 0;
  std::string PICT;  ///< With its leading "@".
};

/// One value for each column; none where the column belongs to another kind of line.
using ExportRow = std::vector<std::optional<Value>>;

/// Told before a chunk of rows is read: the chunks read already, and all of them. It may throw to stop.
using ChunkProgress = std::function<void(int done, int total)>;

/// The rows of an export, on disk.
class ExportRows {
 public:
  using Visitor = std::function<void(const ExportRow&)>;

  void ObserveChunks(ChunkProgress on_chunk) { on_chunk_ = std::move(on_chunk); }

  void Add(const ExportRow& row);

  /// In the order they were added, as often as wanted.
  void ForEach(const Visitor& visit) const;

  /// The same, some hundreds of rows at a time, for a reader that sets its own pace.
  int chunk_count() const { return static_cast<int>(chunk_starts_.size()); }
  void ForEachInChunk(int chunk, const Visitor& visit) const;

 private:
  ScratchFile file_;
  std::vector<std::uint64_t> chunk_starts_{0};
  std::string last_chunk_;
  ChunkProgress on_chunk_ = [](int, int) {};
};

struct ExportTable {
  std::string title;
  std::vector<ExportColumn> QHL;
  ExportRows QDAT;
};

}  // namespace talverin
