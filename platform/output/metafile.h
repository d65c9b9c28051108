#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <string>
#include <vector>

namespace talverin {

/// A placeable Windows metafile, drawn in thousandths of an inch.
class Metafile {
 public:
  enum class Anchor { Left = 0, Right = 2, Center = 6 };

  struct Font {
    QString family;
    int height = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const Font&) const = default;
  };

  struct Ink {
    QRgb text, line, fill;
    int line_width;
  };

  Metafile(QSize paper, const Ink& ink);

  void DrawLine(QPoint from, QPoint to);
  void DrawBox(const QRect& box);
  void DrawImage(const QRect& area, const QImage& image);

  /// The point is on the baseline. Characters that Windows-1252 lacks become question marks.
  void DrawText(QPoint point, Anchor anchor, const Font& font, const QString& text);

  std::string Finish();

 private:
  enum class Record : std::uint16_t;

  void Add(Record record, const std::string& parameters);
  void UseFont(const Font& font);

  QSize paper_;
  std::string records_;
  std::size_t longest_record_ = 0;
  Anchor anchor_ = Anchor::Left;
  std::vector<Font> fonts_;
  std::size_t current_font_ = SIZE_MAX;
};

}  // namespace talverin
