/*
 * Collects a report's values in a table while it prints, and writes them out on request. Without
 * defined columns rows are dropped, and Export may be called only when IsDefined.
 */
#include "frame/skeletons/report_export.h"

#include <utility>

#include "frame/library.h"
#include "platform/runtime/screen.h"
#include "platform/services/output_services.h"

namespace talverin {

void ReportExport::DefineExportColumns(std::string title, std::vector<Column> columns) {
  constexpr int kColumnWidth = 100;
  if (!screen().MayExport()) return;
  columns_ = std::move(columns);
  table_.emplace().title = std::move(title);
  for (const Column& column : columns_) {
    table_->QHL.push_back(
        {static_cast<int>(table_->QHL.size()) + 1, column.name, kColumnWidth, "@" + column.picture});
  }
}

void ReportExport::AddExportRow(Lines line) {
  if (!table_) return;
  row_.clear();
  for (const Column& column : columns_) {
    const bool has_value = line == kClosingRow || (column.lines & line) != 0;
    row_.push_back(has_value ? std::optional(column.source.Get()) : std::nullopt);
  }
  table_->QDAT.Add(row_);
}

std::optional<std::string> ReportExport::Export(const std::string& procedure, ChunkProgress on_chunk) {
  table_->QDAT.ObserveChunks(std::move(on_chunk));
  return WINEXPEXCEL(*table_, {"HTML", "EXCEL", "WORD", "ASCII", "XML"}, procedure, ActiveIniManager);
}

}  // namespace talverin
