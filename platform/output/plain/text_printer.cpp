#include "platform/output/plain/text_printer.h"

#include <algorithm>

#include "platform/output/plain/screen_columns.h"

namespace talverin {
namespace {

constexpr int kCharacterWidth = 48;
constexpr int kLeastGap = 2;

int ColumnAt(int position) { return (position - kPageMargin) / kCharacterWidth; }

// The text that follows in the same row, if any.
const Mark* NextInRow(const Page& page, std::size_t index) {
  for (std::size_t next = index + 1; next < page.marks.size(); ++next) {
    const Mark& mark = page.marks[next];
    if (mark.kind == Mark::Kind::Text) return mark.top == page.marks[index].top ? &mark : nullptr;
  }
  return nullptr;
}

// Text is cut to its column, as on paper, where one that shrinks keeps what it holds at its least size, short
// of the next cell. An amount or a date is never cut, and pushes what follows it instead.
std::string_view FittedText(const Page& page, std::size_t index, std::string_view text) {
  const Mark& mark = page.marks[index];
  if (mark.style.overflow == Overflow::Never) return text;
  const int column = std::max(1, ColumnAt(mark.left + mark.width) - ColumnAt(mark.left));
  int room = column;
  if (mark.style.overflow == Overflow::Shrink) {
    room = static_cast<int>(column / kLeastShrink);
    if (const Mark* next = NextInRow(page, index))
      room = std::max(column, std::min(room, ColumnAt(next->left) - kLeastGap - ColumnAt(mark.left)));
  }
  return FirstColumns(text, room);
}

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
  for (std::size_t index = 0; index < page.marks.size(); ++index) {
    const Mark& mark = page.marks[index];
    if (mark.kind != Mark::Kind::Text) continue;
    const bool starts_line = mark.top != top;
    if (starts_line) {
      if (top >= 0) output += '\n';
      top = mark.top;
      column = 0;
    }
    const std::string_view text = FittedText(page, index, page.TextOf(mark));
    const int length = ScreenColumns(text);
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
  file.CommitLast();
}

}  // namespace talverin
