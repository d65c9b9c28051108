#include "platform/output/plain/text_printer.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr int kCharacterWidth = 48;
constexpr int kLeastGap = 2;

int ColumnAt(int position) { return (position - kPageMargin) / kCharacterWidth; }

int FirstColumn(const Mark& mark, std::string_view text, int length) {
  switch (mark.style.align) {
    case Align::Right: return ColumnAt(mark.left + mark.width) - length + text.ends_with(')');
    case Align::Center: return ColumnAt(mark.left + mark.width / 2) - length / 2;
    default: return ColumnAt(mark.left);
  }
}

void AppendPage(const Page& page, std::string& output) {
  int top = -1;
  int column = 0;
  for (const Mark& mark : page.marks) {
    if (mark.kind != Mark::Kind::Text) continue;
    const bool starts_line = mark.top != top;
    if (starts_line) {
      if (top >= 0) output += '\n';
      top = mark.top;
      column = 0;
    }
    const std::string_view text = page.TextOf(mark);
    const int length = Length(text);
    const int blanks = std::max(FirstColumn(mark, text, length) - column, starts_line ? 0 : kLeastGap);
    output.append(blanks, ' ').append(text);
    column += blanks + length;
  }
  output += '\n';
}

}  // namespace

void PrintText(const PageSpool& pages, const PrintJob& job) {
  PendingFile file(job.file);
  std::string output;
  const int total = job.copies * pages.count();
  for (int printed = 0; printed < total; ++printed) {
    job.on_page(printed, total);
    output = printed == 0 ? "" : "\f";
    AppendPage(pages.Load(printed % pages.count()), output);
    file.Write(output);
  }
  file.Commit();
}

}  // namespace talverin
