#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace talverin {

/// A placeable Windows metafile, drawn in thousandths of an inch.
class Metafile {
 public:
  struct Font {
    std::string family;  ///< In UTF-8, like every text given.
    int height = 0;
    bool bold = false;
    bool italic = false;
  };

  explicit Metafile(QSize paper);

  void UsePen(QRgb color, int width);
  void UseNoPen();
  void UseBrush(QRgb color);
  void UseFont(const Font& font, QRgb color);

  void DrawLine(QPoint from, QPoint to);
  void DrawBox(const QRect& box);
  void DrawImage(const QRect& area, const QImage& image);

  /// From the left end of the baseline, in the ANSI character set of the fonts.
  void DrawText(QPoint origin, std::string_view text);

  std::string Finish();

 private:
  enum class Record : std::uint16_t;

  void Add(Record record, const std::string& parameters);
  void Select(Record creation, const std::string& parameters);

  QSize paper_;
  std::string records_;
  std::size_t longest_record_ = 0;
  std::map<std::pair<Record, std::string>, int> objects_;  ///< Numbered as they are made.
  std::map<Record, int> selected_;
  QRgb text_color_ = 0;
};

}  // namespace talverin
