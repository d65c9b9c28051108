/*
 * Writes an export table as a Word document, which is a zip archive of XML parts. The small parts
 * are built whole, while the body is made one chunk of rows at a time, so that a long table is
 * never held in memory as XML. The first piece opens the document and the table and the last one
 * closes them, so the pieces form valid XML only when joined in order. Each piece is asked for
 * twice and must come out the same both times.
 */
#include <algorithm>
#include <numeric>

#include "platform/output/export_cells.h"
#include "platform/output/exports.h"
#include "platform/output/zip_file.h"

namespace talverin {
namespace {

// XML allows the declaration only at the very start, so it comes first in each part.
const std::string kDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
// The leading blank parts it from the element name that it is appended to.
const std::string kNamespace = R"( xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")";

constexpr const char* kContentTypes = R"(
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
</Types>)";

// Starts with the ">" that ends the opening tag, which ExportWord writes with the namespace. Font
// sizes are in half-points, so 12 is 6 points.
constexpr const char* kStyles = R"(>
<w:docDefaults><w:rPrDefault><w:rPr>
<w:rFonts w:ascii="Arial Narrow" w:hAnsi="Arial Narrow"/><w:sz w:val="12"/><w:lang w:val="es-CO"/>
</w:rPr></w:rPrDefault></w:docDefaults>
</w:styles>)";

// The width is in fiftieths of a per cent, so 5000 is the full width between the margins. The
// table stays open until kEnding closes it.
constexpr const char* kTableStart = R"(<w:tbl><w:tblPr><w:tblW w:w="5000" w:type="pct"/><w:tblBorders>
<w:top w:val="single" w:sz="4"/><w:bottom w:val="single" w:sz="4"/>
<w:insideH w:val="single" w:sz="2" w:color="CCCCCC"/><w:insideV w:val="single" w:sz="2" w:color="CCCCCC"/>
</w:tblBorders><w:tblLayout w:type="fixed"/>
<w:tblCellMar><w:left w:w="25" w:type="dxa"/><w:right w:w="25" w:type="dxa"/></w:tblCellMar></w:tblPr>)";

// Legal paper on its side, in twentieths of a point: these tables have some twenty columns.
constexpr int kTableWidth = 20160 - 2 * 500;
// The section properties must be the last element of the body. The side margins of 500 are the
// ones subtracted in kTableWidth, so the two change together.
constexpr const char* kEnding =
    R"(</w:tbl><w:p/><w:sectPr><w:pgSz w:w="20160" w:h="12240" w:orient="landscape"/>
<w:pgMar w:top="720" w:right="500" w:bottom="720" w:left="500" w:header="0" w:footer="0" w:gutter="0"/>
</w:sectPr></w:body></w:document>)";

// This look and the three after it end inside an open run, which Paragraph closes. Paragraph
// properties have to come before the run.
constexpr const char* kRightAligned = R"(<w:pPr><w:jc w:val="right"/></w:pPr><w:r>)";
constexpr const char* kLeftAligned = "<w:r>";
constexpr const char* kBold = "<w:r><w:rPr><w:b/></w:rPr>";
constexpr const char* kTitle =
    R"(<w:pPr><w:spacing w:after="160"/></w:pPr><w:r><w:rPr><w:b/><w:sz w:val="28"/></w:rPr>)";

// The target is relative to the folder of the part that the relationships belong to:
// "word/document.xml" from the root of the package, but plain "styles.xml" from inside "word".
std::string Relationship(const std::string& type, const std::string& target) {
  return kDeclaration +
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)" +
         R"(<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)" +
         type + R"(" Target=")" + target + R"("/></Relationships>)";
}

// The look goes in as markup and only the text is escaped. Without the "preserve" attribute, Word
// would drop blanks at either end of the text.
std::string Paragraph(const char* look, const std::string& text) {
  return std::string("<w:p>") + look + R"(<w:t xml:space="preserve">)" + Escaped(text) + "</w:t></w:r></w:p>";
}

std::string Grid(const ExportTable& table) {
  std::vector<int> widths;
  for (const ExportColumn& column : table.QHL) widths.push_back(CharactersWide(column));
  const int total = std::reduce(widths.begin(), widths.end());
  std::string grid = "<w:tblGrid>";
  // Shares out the table width by characters. Columns of 10, 20 and 10 get 4790, 9580 and 4790 of
  // the 19160. Multiplying before dividing keeps the precision, and rounding down keeps the sum
  // within the table.
  for (const int width : widths)
    grid += R"(<w:gridCol w:w=")" + std::to_string(width * kTableWidth / total) + R"("/>)";
  return grid + "</w:tblGrid>";
}

std::string Beginning(const ExportTable& table) {
  // The "tblHeader" mark makes Word repeat this row at the top of each page that the table
  // reaches.
  std::string xml = kDeclaration + "<w:document" + kNamespace + "><w:body>" +
                    Paragraph(kTitle, CleanText(table.title)) + kTableStart + Grid(table) +
                    "<w:tr><w:trPr><w:tblHeader/></w:trPr>";
  for (const ExportColumn& column : table.QHL) {
    xml += R"(<w:tc><w:tcPr><w:shd w:val="clear" w:fill="ECECEC"/></w:tcPr>)" +
           Paragraph(kBold, CleanText(column.NOMBRE)) + "</w:tc>";
  }
  return xml + "</w:tr>\n";
}

std::string Cell(const std::optional<Value>& cell, const Picture& picture) {
  // A missing value still takes up its cell, or the rest of the row would move one column to the
  // left. Word requires a paragraph even in an empty cell.
  if (!cell) return "<w:tc><w:p/></w:tc>";
  return "<w:tc>" + Paragraph(IsText(*cell) ? kLeftAligned : kRightAligned, ShownText(*cell, picture)) +
         "</w:tc>";
}

// A table with a single chunk gets both the beginning and the ending in the same piece. Pictures
// are matched to cells by position, so each row must follow the order of the columns.
std::string DocumentPiece(const ExportTable& table, int chunk) {
  const std::vector<Picture> pictures = PicturesOf(table);
  std::string xml = chunk == 0 ? Beginning(table) : "";
  table.QDAT.ForEachInChunk(chunk, [&](const ExportRow& row) {
    xml += "<w:tr>";
    for (std::size_t column = 0; column < row.size(); ++column) xml += Cell(row[column], pictures[column]);
    xml += "</w:tr>\n";
  });
  if (chunk == table.QDAT.chunk_count() - 1) xml += kEnding;
  return xml;
}

}  // namespace

// The body's function holds the table by reference, which is enough because WriteZip has asked for
// the last piece by the time it returns.
void ExportWord(const ExportTable& table, PendingFile& file) {
  WriteZip(
      {ZipEntry::Whole("[Content_Types].xml", kDeclaration + kContentTypes),
       ZipEntry::Whole("_rels/.rels", Relationship("officeDocument", "word/document.xml")),
       ZipEntry::Whole("word/_rels/document.xml.rels", Relationship("styles", "styles.xml")),
       ZipEntry::Whole("word/styles.xml", kDeclaration + "<w:styles" + kNamespace + kStyles),
       {"word/document.xml", table.QDAT.chunk_count(), [&](int chunk) { return DocumentPiece(table, chunk); }}},
      file);
}

}  // namespace talverin
