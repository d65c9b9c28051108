/*
 * Writes a table as HTML, CSV or XML, headings first and then the rows as ForEach hands them over,
 * so no function here gathers the whole output in memory. HTML shows values through the pictures
 * of their columns, while CSV and XML write them as plain text. Cells are matched to columns by
 * position, so a row must not be longer than the list of columns.
 */
#include "platform/output/export_cells.h"
#include "platform/output/exports.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr const char* kHtmlStart = R"(<!DOCTYPE html>
<html lang="es">
<head>
<meta charset="utf-8">
<style>
body { font: 13px "Liberation Sans", Arial, sans-serif }
h1 { font-size: 18px }
table { border-collapse: collapse }
th, td { border: 1px solid #ccc; padding: 2px 6px; white-space: pre }
th { background: #ececec; position: sticky; top: 0 }
.n { text-align: right }
</style>
)";

std::string HtmlCell(const std::optional<Value>& cell, const Picture& picture) {
  // A missing cell still takes its place, or the following ones would slide under the wrong
  // headings.
  if (!cell) return "<td></td>";
  return (IsText(*cell) ? "<td>" : "<td class=\"n\">") + Escaped(ShownText(*cell, picture)) + "</td>";
}

bool LooksLikeFormula(std::string_view text) {
  // Leading blanks are skipped, so "  =A1" counts and "a=b" does not. A text of blanks alone finds
  // no first character and is no formula.
  const std::size_t first = text.find_first_not_of(' ');
  return first != text.npos && std::string_view("=+-@").find(text[first]) != text.npos;
}

std::string CsvCell(const std::optional<Value>& cell) {
  if (!cell) return "";
  const std::string text = PlainText(*cell);
  // Values that are not text go unquoted and skip the formula test, so a negative number keeps its
  // sign as it is.
  if (!IsText(*cell) || text.empty()) return text;
  // The apostrophe goes inside the quotes and keeps a spreadsheet from evaluating the text: =A1 is
  // written as "'=A1". Inner quotes are doubled, as CSV requires.
  return (LooksLikeFormula(text) ? "\"'" : "\"") + Replace(text, "\"", "\"\"") + "\"";
}

void WriteCsvRow(const ExportRow& row, PendingFile& file) {
  for (std::size_t column = 0; column < row.size(); ++column) {
    if (column > 0) file.Write(";");
    file.Write(CsvCell(row[column]));
  }
  file.Write("\r\n");
}

}  // namespace

void ExportHtml(const ExportTable& table, PendingFile& file) {
  const std::string title = Escaped(CleanText(table.title));
  file.Write(kHtmlStart);
  file.Write("<title>" + title + "</title>\n</head>\n<body>\n<h1>" + title + "</h1>\n<table>\n<thead><tr>");
  for (const ExportColumn& column : table.QHL) file.Write("<th>" + Escaped(CleanText(column.NOMBRE)) + "</th>");
  file.Write("</tr></thead>\n<tbody>\n");

  const std::vector<Picture> pictures = PicturesOf(table);
  table.QDAT.ForEach([&](const ExportRow& row) {
    file.Write("<tr>");
    for (std::size_t column = 0; column < row.size(); ++column)
      file.Write(HtmlCell(row[column], pictures[column]));
    file.Write("</tr>\n");
  });
  file.Write("</tbody>\n</table>\n</body>\n</html>\n");
}

void ExportCsv(const ExportTable& table, PendingFile& file) {
  // Without the byte order mark, spreadsheets misread the accents.
  file.Write("\xEF\xBB\xBF");
  ExportRow headings;
  // Headings pass through the same row writer as the data, so they get the same quoting.
  for (const ExportColumn& column : table.QHL) headings.emplace_back(column.NOMBRE);
  WriteCsvRow(headings, file);
  table.QDAT.ForEach([&](const ExportRow& row) { WriteCsvRow(row, file); });
}

// A column's name goes in an attribute, since not every name can be that of an element.
void ExportXml(const ExportTable& table, PendingFile& file) {
  file.Write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  file.Write("<informe titulo=\"" + Escaped(CleanText(table.title)) + "\">\n  <columnas>\n");
  // The opening tags are the same for every row, so they are escaped and built once.
  std::vector<std::string> openings;
  for (const ExportColumn& column : table.QHL) {
    const std::string name = Escaped(CleanText(column.NOMBRE));
    file.Write("    <columna>" + name + "</columna>\n");
    openings.push_back("    <campo nombre=\"" + name + "\">");
  }
  file.Write("  </columnas>\n");

  table.QDAT.ForEach([&](const ExportRow& row) {
    file.Write("  <fila>\n");
    for (std::size_t column = 0; column < row.size(); ++column) {
      // A missing cell writes no element, while an empty text writes an empty one. Readers must
      // therefore go by the name, not by the position.
      if (row[column]) file.Write(openings[column] + Escaped(PlainText(*row[column])) + "</campo>\n");
    }
    file.Write("  </fila>\n");
  });
  file.Write("</informe>\n");
}

}  // namespace talverin
