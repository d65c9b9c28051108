#pragma once

#include <deque>

#include "platform/runtime/page_spool.h"
#include "platform/runtime/typesetter.h"

namespace talverin {

/// Fills pages with blocks, and spools each page as it ends.
class Paginator {
 public:
  Paginator(const Layout& layout, const Typesetter& typesetter, PageSpool& spool);

  /// A heading waits for the block that follows it, and both go on the same page.
  void Place(const Block& block, bool is_heading);

  /// The next block starts a page, unless it is the first of its page anyway.
  void BreakPage();

  /// Takes the values that the page footer will show if the page ends here.
  void CaptureFooter();

  /// Ends the last page. With no block at all there is still one page, with its header.
  void Finish();

  int page_number() const { return spool_.count() + 1; }

 private:
  void PlaceWithHeadings(const Block& block);
  void MakeRoom(int height);
  void StartPage();
  void EndPage();
  void Append(const Block& block);
  int Bottom() const { return spool_.sheet().height() - kPageMargin - footer_.height; }

  const Layout& layout_;
  const Typesetter& typesetter_;
  PageSpool& spool_;
  Page page_;
  Block footer_;
  std::deque<Block> waiting_headings_;
  int next_top_ = 0;  ///< 0 while no page is open.
  bool break_wanted_ = false;
};

}  // namespace talverin
