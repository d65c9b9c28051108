/*
 * Writes report lines as comma-separated text for the destination "Archivo". CreateTextFile
 * decides this once, and the other methods go by whether `file_` is set, so callers need not ask.
 */
#include "frame/skeletons/text_file.h"

#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

const Picture& PictureOf(const Value& value) {
  // Static because a reference to one of them is returned.
  static const Picture kAmount("n015.2"), kDate("D6."), kAsItIs;
  if (std::holds_alternative<Amount>(value) || std::holds_alternative<double>(value)) return kAmount;
  return std::holds_alternative<Date>(value) ? kDate : kAsItIs;
}

}  // namespace

TextLine operator+(TextLine line, const TextLine& more) {
  line.insert(line.end(), more.begin(), more.end());
  return line;
}

void TextFile::CreateTextFile() {
  if (!SameText(qev.DESTINO, "Archivo")) return;
  glo.NOMBREARCHIVO = Clip(qev.TMPFILE) + ".syt";
  file_.emplace(glo.NOMBREARCHIVO);
}

void TextFile::AppendTextFileLine(const TextLine& line) {
  if (!file_) return;
  std::string text;
  for (const Source& column : line) {
    const Value value = column.Get();
    // The comma follows the last value too: two columns give "a,b,".
    text.append(PictureOf(value).Format(value)).push_back(',');
  }
  file_->Write(text + "\n");
}

void TextFile::Commit() {
  if (file_) file_->CommitLast();
}

}  // namespace talverin
