#pragma once

#include "frame/skeletons/text_file.h"
#include "platform/runtime/layout.h"

/// The statements list their cells in the order of the text file, which other programs rely on. A page wants
/// them from left to right.
namespace talverin::income {

Row LeftToRight(Row row);

TextLine TextOf(const Row& row);

/// A column of the text file that no statement ever fills.
Source NoAmount();

}  // namespace talverin::income
