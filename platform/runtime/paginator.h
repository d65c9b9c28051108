#pragma once

#include <deque>

#include "platform/runtime/page_spool.h"
#include "platform/runtime/typesetter.h"

namespace talverin {

/// Fills pages with blocks, and spools each page as it ends. A block is never split, unless it is taller than
/// a page can hold: then it starts a page, and goes on over the next ones, each row whole.
class Paginator {
 public:
  /// A run of at most this many headings waits for the block that follows it, and all go on the same page.
  /// A longer run is a list in its own right, and may be split.
  static constexpr std::size_t kMostHeadingsKeptTogether = 6;

  Paginator(const Layout& layout, const Typesetter& typesetter, PageSpool& spool);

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
  void Fit(const Block& block);
  void Append(const Block& block);
  void AppendOverPages(const Block& block);
  int Bottom() const { return spool_.sheet().height() - kPageMargin - footer_.height; }

  const Layout& layout_;
  const Typesetter& typesetter_;
  PageSpool& spool_;
  Page page_;
  Block footer_;
  std::deque<Block> waiting_headings_;
  int next_top_ = 0;  ///< 0 while no page is open.
  int body_top_ = 0;  ///< Below the header of the page in hand.
  bool break_wanted_ = false;
};

}  // namespace talverin
