#include "platform/runtime/paginator.h"

#include <algorithm>
#include <map>

namespace talverin {

Paginator::Paginator(const Layout& layout, const Typesetter& typesetter, PageSpool& spool)
    : layout_(layout), typesetter_(typesetter), spool_(spool) {
  CaptureFooter();
}

void Paginator::Place(const Block& block, bool is_heading) {
  if (block.height == 0) return;
  if (!is_heading) return PlaceWithHeadings(block);

  // A page that is sure to start here gets its header now, with the values of its first line.
  if (waiting_headings_.empty()) MakeRoom(block.height);
  waiting_headings_.push_back(block);
  if (waiting_headings_.size() <= kMostHeadingsKeptTogether) return;
  MakeRoom(waiting_headings_[0].height + waiting_headings_[1].height);
  Append(waiting_headings_.front());
  waiting_headings_.pop_front();
}

void Paginator::BreakPage() {
  if (!waiting_headings_.empty()) PlaceWithHeadings(Block());
  break_wanted_ = true;
}

void Paginator::CaptureFooter() { typesetter_.Set(layout_.page_footer, footer_); }

void Paginator::Finish() {
  if (!waiting_headings_.empty()) PlaceWithHeadings(Block());
  if (next_top_ == 0) StartPage();
  EndPage();
}

void Paginator::PlaceWithHeadings(const Block& block) {
  int height = block.height;
  for (const Block& heading : waiting_headings_) height += heading.height;
  MakeRoom(height);
  for (const Block& heading : waiting_headings_) Fit(heading);
  waiting_headings_.clear();
  Fit(block);
}

// Only blocks that no page can hold together with their headings get here without the room they need.
void Paginator::Fit(const Block& block) {
  if (next_top_ + block.height > Bottom() && next_top_ > body_top_) {
    EndPage();
    StartPage();
  }
  if (next_top_ + block.height > Bottom()) return AppendOverPages(block);
  Append(block);
}

void Paginator::MakeRoom(int height) {
  if (next_top_ > 0 && (break_wanted_ || next_top_ + height > Bottom())) EndPage();
  if (next_top_ == 0) StartPage();
  break_wanted_ = false;
}

void Paginator::StartPage() {
  Block header;
  typesetter_.SetHeader(layout_, header);
  next_top_ = kPageMargin;
  Append(header);
  body_top_ = next_top_;
}

void Paginator::EndPage() {
  next_top_ = Bottom();
  Append(footer_);
  spool_.Add(page_);
  page_.marks.clear();
  page_.texts.clear();
  next_top_ = 0;
}

void Paginator::Append(const Block& block) {
  const std::size_t first = page_.marks.size();
  page_.marks.insert(page_.marks.end(), block.content.marks.begin(), block.content.marks.end());
  for (auto mark = page_.marks.begin() + static_cast<std::ptrdiff_t>(first); mark != page_.marks.end();
       ++mark) {
    mark->top = static_cast<std::int16_t>(mark->top + next_top_);
    mark->text_start += page_.texts.size();
  }
  page_.texts += block.content.texts;
  next_top_ += block.height;
}

void Paginator::AppendOverPages(const Block& block) {
  // A row is the marks that share a top, and it ends where the lowest of them does.
  std::map<int, int> row_bottoms;
  for (const Mark& mark : block.content.marks) {
    int& bottom = row_bottoms[mark.top];
    bottom = std::max(bottom, mark.top + mark.height);
  }
  int origin = next_top_;  // Where the block's rows on the page in hand start,
  int first_row = 0;       // and the top of the first of them, within the block.
  for (Mark mark : block.content.marks) {
    if (mark.top > first_row && origin + row_bottoms[mark.top] - first_row > Bottom()) {
      EndPage();
      StartPage();
      origin = next_top_;
      first_row = mark.top;
    }
    const std::string_view text = block.content.TextOf(mark);
    mark.top = static_cast<std::int16_t>(origin + mark.top - first_row);
    page_.Add(mark, text);
  }
  next_top_ = origin + block.height - first_row;
}

}  // namespace talverin
