#include "platform/runtime/paginator.h"

namespace talverin {
namespace {

// A longer run of headings is a list in its own right, and may be split.
constexpr std::size_t kMostHeadingsKeptTogether = 6;

}  // namespace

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
  for (const Block& heading : waiting_headings_) Append(heading);
  waiting_headings_.clear();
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
  for (Mark mark : block.content.marks) {
    mark.top = static_cast<std::int16_t>(mark.top + next_top_);
    mark.text_start += page_.texts.size();
    page_.marks.push_back(mark);
  }
  page_.texts += block.content.texts;
  next_top_ += block.height;
}

}  // namespace talverin
