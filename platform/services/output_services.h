#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/application_objects.h"
#include "platform/runtime/export_table.h"
#include "platform/runtime/page_spool.h"

/// QEV77's part in a report's output.
namespace talverin {

/// Asks where the report goes and sets the output globals of `qev`. When cancelled, GLOBALREQUEST is 2. The
/// file offered is named after the report, unless the settings keep the user's last choice for it.
void O_GETDEV(const INIClass* settings);

/// The printer that the last O_GETDEV chose for paper.
const std::string& CurrentPrinter();

/// Stamps a page, counted from 1, with its number and the number of pages.
void CONTEOPAGINAS(PageSpool& pages, int page_count, int page_number);

/// Mails a page index and its pages, under the report's title and the company's name, and answers what to tell
/// the user about where they went. They may still lie where `written_at` says.
std::string O_ENVIARMAIL(const std::string& company, const std::string& index_file,
                         const std::string& procedure,
                         const std::map<std::string, std::string>& written_at = {});

/// Asks for one of the formats and a file, offered as O_GETDEV offers it, writes the table there, and answers
/// what to tell the user; nothing when the user cancelled.
std::optional<std::string> WINEXPEXCEL(const ExportTable& table, const std::vector<std::string>& formats,
                                       const std::string& procedure, const INIClass* settings);

}  // namespace talverin
