/*
 * Builds a Windows metafile in memory as little-endian 16-bit words. Drawing methods append
 * records through Add, while pens, brushes and fonts go through Select, which reuses objects
 * already made. Finish closes the records and puts the headers in front, since these need the
 * final sizes and counts; it therefore comes once, after all drawing.
 */
#include "platform/output/metafile.h"

#include <algorithm>
#include <utility>

#include "platform/output/windows_1252.h"
#include "platform/runtime/page.h"

namespace talverin {

// The format's own record numbers, written out by Add; those that create objects also serve as
// keys in objects_ and selected_.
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

constexpr int kAnisotropic = 8, kTransparent = 1, kSolid = 0, kNoLine = 5, kOnBaseline = 24;
constexpr int kNormalWeight = 400, kBoldWeight = 700, kAnsiCharacterSet = 0;
constexpr std::size_t kFaceNameSize = 32;

std::string Words(std::initializer_list<std::int64_t> words) {
  std::string bytes;
  // Keeps the low 16 bits, low byte first, so negative numbers come out in two's complement: -2
  // gives FE FF.
  for (const std::int64_t word : words) bytes += {static_cast<char>(word), static_cast<char>(word >> 8)};
  return bytes;
}

std::string Long(std::int64_t value) { return Words({value, value >> 16}); }

// QRgb has red in the highest of its three color bytes, the metafile in the lowest: 0x102030 is
// written as 10 20 30 00.
std::string Color(QRgb color) { return Long(qBlue(color) << 16 | qGreen(color) << 8 | qRed(color)); }

// 24 bits a pixel, from the bottom row up.
std::string Bitmap(const QImage& image) {
  constexpr int kHeaderSize = 40;
  const QImage rows = image.convertToFormat(QImage::Format_BGR888);
  std::string bytes = Long(kHeaderSize) + Long(rows.width()) + Long(rows.height()) + Words({1, 24});
  // The fields above fill 16 bytes; the rest of the header is zeros.
  bytes.resize(kHeaderSize);
  for (int row = rows.height() - 1; row >= 0; --row) {
    bytes.append(reinterpret_cast<const char*>(rows.constScanLine(row)), 3 * rows.width());
    // Rows must end on a multiple of 4 bytes: 210 pixels take 630 bytes and are padded to 632.
    // Rounding the whole string works because the header's 40 bytes are such a multiple too.
    bytes.resize((bytes.size() + 3) / 4 * 4);
  }
  return bytes;
}

std::string PlaceableHeader(QSize paper) {
  constexpr int kKeyLow = 0xCDD7, kKeyHigh = 0x9AC6;
  // The exclusive or of the ten words before it; the zero ones would change nothing and are left
  // out.
  const int checksum = kKeyLow ^ kKeyHigh ^ paper.width() ^ paper.height() ^ kUnitsPerInch;
  return Words({kKeyLow, kKeyHigh, 0, 0, 0, paper.width(), paper.height(), kUnitsPerInch, 0, 0, checksum});
}

}  // namespace

Metafile::Metafile(QSize paper) : paper_(paper) {
  Add(Record::SetMapMode, Words({kAnisotropic}));
  Add(Record::SetWindowOrigin, Words({0, 0}));
  // Height comes before width, as y comes before x in most records here.
  Add(Record::SetWindowExtent, Words({paper.height(), paper.width()}));
  Add(Record::SetBackgroundMode, Words({kTransparent}));
  Add(Record::SetTextAlign, Words({kOnBaseline}));
}

void Metafile::UsePen(QRgb color, int width) {
  Select(Record::CreatePen, Words({kSolid, width, 0}) + Color(color));
}

void Metafile::UseNoPen() { Select(Record::CreatePen, Words({kNoLine, 0, 0}) + Color(0)); }

void Metafile::UseBrush(QRgb color) {
  Select(Record::CreateBrush, Words({kSolid}) + Color(color) + Words({0}));
}

void Metafile::UseFont(const Font& font, QRgb color) {
  // The field is 32 bytes with a closing zero, so 31 remain for the name. Cutting after the
  // conversion, at one byte a character, splits none.
  std::string name = ToWindows1252(font.family).substr(0, kFaceNameSize - 1);
  name.resize(kFaceNameSize);
  // Bytes: italic and underline, strike-out and character set, then two pairs of defaults.
  Select(Record::CreateFont, Words({-font.height, 0, 0, 0, font.bold ? kBoldWeight : kNormalWeight, font.italic,
                                    kAnsiCharacterSet << 8, 0, 0}) +
                                 name);
  // Black is the initial text color of a metafile and of text_color_, so black text needs no
  // record until another color was used.
  if (std::exchange(text_color_, color) != color) Add(Record::SetTextColor, Color(color));
}

void Metafile::DrawLine(QPoint from, QPoint to) {
  Add(Record::Polyline, Words({2, from.x(), from.y(), to.x(), to.y()}));
}

void Metafile::DrawBox(const QRect& box) {
  // The order is bottom, right, top, left: a box at (100, 200), 300 wide and 50 high, gives 250,
  // 400, 200, 100.
  Add(Record::Rectangle, Words({box.y() + box.height(), box.x() + box.width(), box.y(), box.x()}));
}

void Metafile::DrawImage(const QRect& area, const QImage& image) {
  constexpr int kCopy = 0x00CC0020, kRgbColors = 0;
  Add(Record::StretchBitmap, Long(kCopy) + Words({kRgbColors, image.height(), image.width(), 0, 0}) +
                                 Words({area.height(), area.width(), area.y(), area.x()}) + Bitmap(image));
}

void Metafile::DrawText(QPoint origin, std::string_view text) {
  const std::string bytes = ToWindows1252(text);
  const std::string padding(bytes.size() % 2, '\0');
  // Records consist of whole words, so an odd text gets a zero byte that the count leaves out:
  // "abc" has count 3 and takes 4 bytes.
  Add(Record::TextOut, Words({std::ssize(bytes)}) + bytes + padding + Words({origin.y(), origin.x()}));
}

void Metafile::Select(Record creation, const std::string& parameters) {
  // Readers number objects in order of creation, from 0. None is ever deleted, so the size of the
  // map before the insertion is the new object's number.
  const auto [object, is_new] = objects_.try_emplace({creation, parameters}, objects_.size());
  if (is_new) Add(creation, parameters);
  const int number = object->second;
  // A kind not selected before starts at 0 in the map, which would make object 0 look selected
  // already; is_new forces its record.
  if (std::exchange(selected_[creation], number) != number || is_new)
    Add(Record::SelectObject, Words({number}));
}

void Metafile::Add(Record record, const std::string& parameters) {
  // The size counts words and includes its own two and the record number: a line with 5 words of
  // parameters gives 8. Parameters must have an even number of bytes.
  const std::size_t words = 3 + parameters.size() / 2;
  longest_record_ = std::max(longest_record_, words);
  records_ += Long(words) + Words({static_cast<int>(record)}) + parameters;
}

std::string Metafile::Finish() {
  constexpr int kInMemory = 1, kHeaderWords = 9, kVersion = 0x0300;
  // Added before the headers are built, so that the sizes include it. The size in the second
  // header does not count the placeable one.
  Add(Record::End, "");
  return PlaceableHeader(paper_) + Words({kInMemory, kHeaderWords, kVersion}) +
         Long(kHeaderWords + records_.size() / 2) + Words({std::ssize(objects_)}) + Long(longest_record_) +
         Words({0}) + records_;
}

}  // namespace talverin
