#pragma once

#include <optional>

#include "platform/runtime/layout.h"

namespace talverin {

/// A band with its values in place: marks whose tops count from the band's own top.
struct Block {
  Page content;
  int height = 0;
};

/// Turns bands into blocks. It measures no text, so pages break alike whatever fonts a machine has.
class Typesetter {
 public:
  /// The layout's columns are stretched to the sheet. A `font` replaces the size and style of every cell.
  Typesetter(const Layout& layout, const Sheet& sheet, std::optional<TextStyle> font);

  /// Reuses the block's memory.
  void Set(const Band& band, Block& block) const;

  /// The same, leaving room for the logo.
  void SetHeader(const Layout& layout, Block& block) const;

 private:
  /// `box` is the mark of the box that the boxed rows just before this one are drawn in, if any.
  void SetRow(const Row& row, std::optional<std::size_t>& box, Block& block) const;
  bool SetCells(const Row& row, int top, int height, Page& content) const;
  int TextHeight(const Row& row) const;
  TextStyle StyleOf(const Cell& cell) const;
  Mark MarkAt(Mark::Kind kind, Span span, int top, int height) const;

  Span whole_width_;
  int printable_width_;
  bool has_logo_;
  std::optional<TextStyle> font_;
};

}  // namespace talverin
