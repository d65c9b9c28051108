/*
 * Builds the cells, rows and bands of a layout through chained calls. Show and Caption start a
 * cell with defaults drawn from its picture; later calls adjust fields and pass the object on. The
 * modifiers take only temporaries or moved objects and return by value, so a chain never leaves a
 * reference to a dead temporary. Calls run left to right, so a later one can override an earlier
 * one.
 */
#include "platform/runtime/layout.h"

namespace talverin {

Cell Show(Source source, Picture picture, Span span) {
  // The two tests are independent: a kind that is neither Number nor Text stands left and is still
  // never cut.
  const TextStyle style{.align = picture.kind() == Picture::Kind::Number ? Align::Right : Align::Left,
                        .overflow = picture.kind() == Picture::Kind::Text ? Overflow::Cut : Overflow::Never};
  return {std::move(source), picture, span, style};
}

Cell Caption(Source source, Span span) { return Show(std::move(source), Picture(), span).Bold().Shrinking(); }

Cell Cell::Left() && {
  style.align = Align::Left;
  return std::move(*this);
}

Cell Cell::Centered() && {
  style.align = Align::Center;
  return std::move(*this);
}

Cell Cell::Right() && {
  style.align = Align::Right;
  return std::move(*this);
}

Cell Cell::Bold(bool bold) && {
  style.bold = bold;
  return std::move(*this);
}

Cell Cell::Italic() && {
  style.italic = true;
  return std::move(*this);
}

Cell Cell::Size(int points) && {
  // The field holds 0 to 255, so 300 would become 44.
  style.size = static_cast<std::uint8_t>(points);
  return std::move(*this);
}

Cell Cell::Shrinking() && {
  // Only Cut gives way, so a cell set to Never stays uncuttable.
  if (style.overflow == Overflow::Cut) style.overflow = Overflow::Shrink;
  return std::move(*this);
}

Cell Cell::Overlined() && {
  overlined = true;
  return std::move(*this);
}

Row Row::Bold() && {
  // Overwrites every cell, so a `Bold(false)` given to one of them is lost.
  for (Cell& cell : cells) cell.style.bold = true;
  return std::move(*this);
}

Row Row::Italic() && {
  for (Cell& cell : cells) cell.style.italic = true;
  return std::move(*this);
}

Row Row::SpaceAbove(int space) && {
  space_above = space;
  return std::move(*this);
}

Row Row::RuleAbove() && {
  rule_above = true;
  return std::move(*this);
}

Row Row::RuleBelow() && {
  rules_below = 1;
  return std::move(*this);
}

Row Row::Boxed() && {
  boxed = true;
  return std::move(*this);
}

Row Row::Total() && { return std::move(*this).Bold().RuleAbove(); }

Row Row::GrandTotal() && {
  // A `RuleBelow()` chained afterwards would bring this back to one rule.
  rules_below = 2;
  return std::move(*this).Total().SpaceAbove();
}

Band Band::Heading() && {
  heading = true;
  return std::move(*this);
}

Band Band::PageBefore(bool wanted) && {
  page_before = wanted;
  return std::move(*this);
}

Band Band::PageAfter(bool wanted) && {
  page_after = wanted;
  return std::move(*this);
}

Band Band::Tallies(std::vector<Tally*> kept) && {
  tallies = std::move(kept);
  return std::move(*this);
}

Band Band::Inside(int breaks) && {
  depth = breaks;
  return std::move(*this);
}

}  // namespace talverin
