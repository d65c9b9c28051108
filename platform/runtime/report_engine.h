#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/paginator.h"

namespace talverin {

/// Prints the bands of one layout: it opens and closes the groups around them, and keeps the tallies.
class ReportEngine {
 public:
  /// The layout and the spool must outlive the engine. A `font` replaces the size and style of every cell.
  ReportEngine(const Layout& layout, PageSpool& spool, std::optional<TextStyle> font = std::nullopt);

  void Print(const Band& band);

  /// Closes the open groups and ends the last page.
  void Finish();

  int page_number() const { return paginator_.page_number(); }

 private:
  struct Group {
    Value key;
    Block footer;
  };

  std::size_t CountContinuingGroups(std::size_t depth) const;
  void CloseGroupsBeyond(std::size_t depth);
  void OpenGroupsUpTo(std::size_t depth);
  void Place(const Band& band, const Block& block, bool is_heading);

  const Layout& layout_;
  Typesetter typesetter_;
  Paginator paginator_;
  std::vector<Group> open_groups_;
  Block block_;
};

}  // namespace talverin
