#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/export_table.h"
#include "platform/runtime/source.h"

namespace talverin {

/// The values behind the preview's button "Exportacion".
class ReportExport {
 public:
  /// A report's kinds of line, as bits that it numbers itself.
  using Lines = unsigned;
  static constexpr Lines kClosingRow = ~0u;

  struct Column {
    std::string name;
    std::string picture;
    Source source;
    Lines lines = 0;  ///< Those that have a value in it, besides the closing row.
  };

  /// Until this is called, the report has no export and rows are not kept.
  void DefineExportColumns(std::string title, std::vector<Column> columns);

  void AddExportRow(Lines line);
  bool IsDefined() const { return table_.has_value(); }
  /// Tells each chunk of rows to `on_chunk` as it goes into the file. Answers what to tell the user, or nothing
  /// when the user cancelled.
  std::optional<std::string> Export(const std::string& procedure, ChunkProgress on_chunk);

 private:
  std::vector<Column> columns_;
  std::optional<ExportTable> table_;
  ExportRow row_;
};

}  // namespace talverin
