/*
 * Turns a sequence of bands into placed blocks, with group headings and footers around them. Print
 * closes the groups whose keys changed, opens the new ones, updates the tallies and places the
 * band, then sets the footers of the open groups for later use. Finish must come last, as it
 * places the footers still waiting.
 */
#include "platform/runtime/report_engine.h"

#include <algorithm>

namespace talverin {

ReportEngine::ReportEngine(const Layout& layout, PageSpool& spool, std::optional<TextStyle> font)
    : layout_(layout), typesetter_(layout, spool.sheet(), font), paginator_(layout, typesetter_, spool) {}

void ReportEngine::Print(const Band& band) {
  const std::size_t depth = std::min<std::size_t>(band.depth, layout_.breaks.size());
  CloseGroupsBeyond(CountContinuingGroups(depth));
  OpenGroupsUpTo(depth);

  // Opening a group resets its tallies, so the line is added after that, and before Set so that
  // the band can show totals that include it.
  for (Tally* tally : band.tallies) {
    ++tally->count;
    if (tally->addend) tally->sum += *tally->addend;
  }
  typesetter_.Set(band, block_);
  Place(band, block_, band.heading);

  // By the time a group or a page is known to have ended, the variables hold the next line's values.
  for (std::size_t level = 0; level < depth; ++level) {
    typesetter_.Set(layout_.breaks[level].footer, open_groups_[level].footer);
  }
  paginator_.CaptureFooter();
}

void ReportEngine::Finish() {
  CloseGroupsBeyond(0);
  paginator_.Finish();
}

// Stops at the first changed key. From (A, 1) to (B, 1) the answer is 0, and the inner group
// closes although its own key is the same.
std::size_t ReportEngine::CountContinuingGroups(std::size_t depth) const {
  const std::size_t limit = std::min(depth, open_groups_.size());
  std::size_t level = 0;
  while (level < limit && layout_.breaks[level].key.Holds(open_groups_[level].key)) ++level;
  return level;
}

// The innermost footer goes first, as it was set after the last line of its group.
void ReportEngine::CloseGroupsBeyond(std::size_t depth) {
  for (; open_groups_.size() > depth; open_groups_.pop_back()) {
    Place(layout_.breaks[open_groups_.size() - 1].footer, open_groups_.back().footer, false);
  }
}

void ReportEngine::OpenGroupsUpTo(std::size_t depth) {
  // Headings that open together go to the new page together.
  for (std::size_t level = open_groups_.size(); level < depth; ++level) {
    if (layout_.breaks[level].heading.page_before) paginator_.BreakPage();
  }
  while (open_groups_.size() < depth) {
    const Break& opened = layout_.breaks[open_groups_.size()];
    open_groups_.push_back({opened.key.Get()});
    for (Tally* tally : opened.resets) {
      tally->sum = {};
      tally->count = 0;
    }
    typesetter_.Set(opened.heading, block_);
    // Goes straight to the paginator, because the loop above has already made the break that
    // page_before asks for.
    paginator_.Place(block_, true);
    if (opened.heading.page_after) paginator_.BreakPage();
  }
}

void ReportEngine::Place(const Band& band, const Block& block, bool is_heading) {
  if (band.page_before) paginator_.BreakPage();
  paginator_.Place(block, is_heading);
  if (band.page_after) paginator_.BreakPage();
}

}  // namespace talverin
