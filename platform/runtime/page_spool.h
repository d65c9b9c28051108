#pragma once

#include <string>
#include <vector>

#include "platform/runtime/page.h"
#include "platform/runtime/scratch_file.h"

namespace talverin {

/// A cell with this text comes back with its page's number and the number of pages.
inline constexpr const char* kPageCounter = "Pagina xxxxx de xxxxx";

/// The pages of one report, on disk, in any order the reader likes. Pages count from 0.
class PageSpool {
 public:
  explicit PageSpool(Sheet sheet) : sheet_(std::move(sheet)) {}

  void Add(const Page& page);

  /// Writes a short text in the bottom margin of a page that has ended.
  void Stamp(int index, std::string text) { entries_.at(index).stamp = std::move(text); }

  Page Load(int index) const;
  int count() const { return static_cast<int>(entries_.size()); }
  const Sheet& sheet() const { return sheet_; }

 private:
  struct Entry {
    std::uint64_t offset;
    std::size_t mark_count;
    std::size_t text_size;
    std::string stamp;
  };

  Mark StampMark() const;

  Sheet sheet_;
  ScratchFile file_;
  std::vector<Entry> entries_;
};

}  // namespace talverin
