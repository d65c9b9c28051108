#pragma once

#include "platform/runtime/export_table.h"
#include "platform/runtime/pending_file.h"

/// The formats of "Exportacion". Each has the columns' names as headings, keeps few rows in memory and writes
/// stored text as nothing but text. The caller commits the file.
namespace talverin {

void ExportHtml(const ExportTable& table, PendingFile& file);
void ExportXml(const ExportTable& table, PendingFile& file);
void ExportWord(const ExportTable& table, PendingFile& file);

/// UTF-8, with semicolons between the values. A text that a spreadsheet would run gets a leading apostrophe.
void ExportCsv(const ExportTable& table, PendingFile& file);

/// The rows that one sheet cannot hold go on to further sheets, each with the headings.
void ExportExcel(const ExportTable& table, PendingFile& file);
void ExportExcelSheets(const ExportTable& table, PendingFile& file, unsigned rows_in_sheet);

}  // namespace talverin
