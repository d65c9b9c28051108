// painter_floor TEXT PDF: the least that a PDF of a report can cost. It hands Qt's writer the cells of the
// report's text output as ready glyph runs, and does nothing else.
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <fstream>
#include <string>

namespace {

// The writer is set to 1000 dots an inch, so these are thousandths of an inch. A cell that starts
// at text column 10 is drawn at x = 480.
constexpr int kColumnWidth = 48, kLineHeight = 144;

void DrawCell(QPainter& painter, const QRawFont& font, QPointF origin, std::string_view text) {
  const QList<quint32> glyphs = font.glyphIndexesForString(QString::fromUtf8(text.data(), text.size()));
  QList<QPointF> positions = font.advancesForGlyphIndexes(glyphs);
  QPointF next;
  // Turns the advances into positions in place: each takes the running sum, and its old advance is
  // then added to that sum. Advances 5, 7, 6 become 0, 5, 12.
  for (QPointF& position : positions) next += std::exchange(position, next);
  QGlyphRun run;
  run.setRawFont(font);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(origin, run);
}

void DrawLine(QPainter& painter, const QRawFont& font, int top, std::string_view line) {
  for (std::size_t start = 0; (start = line.find_first_not_of(" \f", start)) != line.npos;) {
    // Two spaces end a cell, so single spaces stay inside it. The last cell gives npos, which
    // substr cuts to the line's length and the next search takes as the end.
    const std::size_t end = line.find("  ", start);
    DrawCell(painter, font, QPointF(start * kColumnWidth, top), line.substr(start, end - start));
    start = end;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // Must come before the application is built, since Qt picks its platform then.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication application(argc, argv);
  QFont face("Liberation Sans Narrow");
  face.setPixelSize(111);
  const QRawFont font = QRawFont::fromFont(face);

  QPdfWriter writer(argv[2]);
  writer.setResolution(1000);
  QPainter painter(&writer);
  std::ifstream text(argv[1]);
  int top = 0;
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with('\f')) {
      writer.newPage();
      top = 0;
    }
    DrawLine(painter, font, top += kLineHeight, line);
  }
  return painter.end() ? 0 : 1;
}
