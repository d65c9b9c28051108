#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/runtime/layout.h"

namespace talverin::catalogues {

/// Captions and the values under them, side by side across the page.
class Columns {
 public:
  /// The width of the one column that takes what the others leave.
  static constexpr int kRest = 0;

  struct Item {
    const char* caption;
    Source value;
    Picture picture;
    int width = kRest;
    bool centered = false;
  };

  Columns(std::initializer_list<Item> items) : Columns(0, items) {}
  Columns(int indent, std::initializer_list<Item> items);

  Row Captions() const { return Row(captions_); }
  Row MinorCaptions() const;  ///< For a list that hangs from a line.
  Row Values() const { return Row(values_); }

  /// The place of the column that has this caption.
  Span Under(std::string_view caption) const;

 private:
  std::vector<Cell> captions_, values_;
};

}  // namespace talverin::catalogues
