#include "platform/output/metafile.h"

#include <algorithm>

#include "platform/runtime/page.h"

namespace talverin {

enum class Metafile::Record : std::uint16_t {
  End = 0x0000,
  SetBackgroundMode = 0x0102,
  SetMapMode = 0x0103,
  SelectObject = 0x012D,
  SetTextAlign = 0x012E,
  SetTextColor = 0x0209,
  SetWindowOrigin = 0x020B,
  SetWindowExtent = 0x020C,
  CreatePen = 0x02FA,
  CreateFont = 0x02FB,
  CreateBrush = 0x02FC,
  Polyline = 0x0325,
  Rectangle = 0x041B,
  TextOut = 0x0521,
  StretchBitmap = 0x0F43,
};

namespace {

constexpr int kAnisotropic = 8, kTransparent = 1, kSolid = 0, kOnBaseline = 24;
constexpr int kNormalWeight = 400, kBoldWeight = 700;
constexpr std::size_t kFaceNameSize = 32;

// Objects are numbered as they are made.
constexpr int kPen = 0, kBrush = 1, kFirstFont = 2;

std::string Words(std::initializer_list<std::int64_t> words) {
  std::string bytes;
  for (const std::int64_t word : words) bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
  return bytes;
}

std::string Long(std::int64_t value) { return Words({value, value >> 16}); }

std::string Color(QRgb color) { return Long(qBlue(color) << 16 | qGreen(color) << 8 | qRed(color)); }

std::string WholeWords(std::string bytes) {
  bytes.resize(bytes.size() + bytes.size() % 2);
  return bytes;
}

std::string ToWindows1252(const QString& text) {
  constexpr int kFirstExtra = 0x80, kLastExtra = 0x9F;
  constexpr std::u32string_view kExtras = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
  std::string bytes;
  for (const char32_t code : text.normalized(QString::NormalizationForm_C).toUcs4()) {
    const bool as_in_unicode = code < kFirstExtra || (code > kLastExtra && code <= 0xFF);
    const std::size_t extra = kExtras.find(code);
    bytes += static_cast<char>(as_in_unicode ? code : extra != kExtras.npos ? kFirstExtra + extra : '?');
  }
  return bytes;
}

// 24 bits a pixel, from the bottom row up.
std::string Bitmap(const QImage& image) {
  constexpr int kHeaderSize = 40;
  const QImage rows = image.convertToFormat(QImage::Format_BGR888);
  std::string bytes = Long(kHeaderSize) + Long(rows.width()) + Long(rows.height()) + Words({1, 24});
  bytes.resize(kHeaderSize);
  for (int row = rows.height() - 1; row >= 0; --row) {
    bytes.append(reinterpret_cast<const char*>(rows.constScanLine(row)), 3 * rows.width());
    bytes.resize((bytes.size() + 3) / 4 * 4);
  }
  return bytes;
}

std::string PlaceableHeader(QSize paper) {
  constexpr int kKeyLow = 0xCDD7, kKeyHigh = 0x9AC6;
  const int checksum = kKeyLow ^ kKeyHigh ^ paper.width() ^ paper.height() ^ kUnitsPerInch;
  return Words({kKeyLow, kKeyHigh, 0, 0, 0, paper.width(), paper.height(), kUnitsPerInch, 0, 0, checksum});
}

}  // namespace

Metafile::Metafile(QSize paper, const Ink& ink) : paper_(paper) {
  Add(Record::SetMapMode, Words({kAnisotropic}));
  Add(Record::SetWindowOrigin, Words({0, 0}));
  Add(Record::SetWindowExtent, Words({paper.height(), paper.width()}));
  Add(Record::SetBackgroundMode, Words({kTransparent}));
  Add(Record::SetTextAlign, Words({kOnBaseline}));
  Add(Record::SetTextColor, Color(ink.text));
  Add(Record::CreatePen, Words({kSolid, ink.line_width, 0}) + Color(ink.line));
  Add(Record::CreateBrush, Words({kSolid}) + Color(ink.fill) + Words({0}));
  Add(Record::SelectObject, Words({kPen}));
  Add(Record::SelectObject, Words({kBrush}));
}

void Metafile::DrawLine(QPoint from, QPoint to) {
  Add(Record::Polyline, Words({2, from.x(), from.y(), to.x(), to.y()}));
}

void Metafile::DrawBox(const QRect& box) {
  Add(Record::Rectangle, Words({box.y() + box.height(), box.x() + box.width(), box.y(), box.x()}));
}

void Metafile::DrawImage(const QRect& area, const QImage& image) {
  constexpr int kCopy = 0x00CC0020, kRgbColors = 0;
  Add(Record::StretchBitmap, Long(kCopy) + Words({kRgbColors, image.height(), image.width(), 0, 0}) +
                                 Words({area.height(), area.width(), area.y(), area.x()}) + Bitmap(image));
}

void Metafile::DrawText(QPoint point, Anchor anchor, const Font& font, const QString& text) {
  if (text.isEmpty()) return;
  UseFont(font);
  if (std::exchange(anchor_, anchor) != anchor) {
    Add(Record::SetTextAlign, Words({kOnBaseline | static_cast<int>(anchor)}));
  }
  const std::string bytes = ToWindows1252(text);
  Add(Record::TextOut, Words({std::ssize(bytes)}) + WholeWords(bytes) + Words({point.y(), point.x()}));
}

void Metafile::UseFont(const Font& font) {
  const std::size_t index = std::ranges::find(fonts_, font) - fonts_.begin();
  if (index == fonts_.size()) {
    fonts_.push_back(font);
    std::string name = ToWindows1252(font.family).substr(0, kFaceNameSize - 1);
    name.resize(kFaceNameSize);
    Add(Record::CreateFont,
        Words({-font.height, 0, 0, 0, font.bold ? kBoldWeight : kNormalWeight, font.italic, 0, 0, 0}) + name);
  }
  if (std::exchange(current_font_, index) != index)
    Add(Record::SelectObject, Words({kFirstFont + static_cast<int>(index)}));
}

void Metafile::Add(Record record, const std::string& parameters) {
  const std::size_t words = 3 + parameters.size() / 2;
  longest_record_ = std::max(longest_record_, words);
  records_ += Long(words) + Words({static_cast<int>(record)}) + parameters;
}

std::string Metafile::Finish() {
  constexpr int kInMemory = 1, kHeaderWords = 9, kVersion = 0x0300;
  Add(Record::End, "");
  return PlaceableHeader(paper_) + Words({kInMemory, kHeaderWords, kVersion}) +
         Long(kHeaderWords + records_.size() / 2) + Words({kFirstFont + std::ssize(fonts_)}) +
         Long(longest_record_) + Words({0}) + records_;
}

}  // namespace talverin
