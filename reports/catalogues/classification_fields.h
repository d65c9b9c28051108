#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/skeletons/code_source.h"

namespace talverin::catalogues {

/// The characters that a bound keeps.
inline constexpr int kBoundWidth = 20;

/// One of the two values that a field can have, and what the button that sets it shows.
struct SwitchedCode {
  const char* code;
  const char* button_text;
};

/// A field that a catalogue can be restricted, ordered and grouped by.
struct ClassificationField {
  const char* label;
  const char* column;

  /// Where a bound is picked from. With neither, it is only typed.
  CodeSource (*lookup)() = nullptr;
  std::vector<SwitchedCode> switched_codes;

  /// Describes its value in the record in hand. Null for a field that names a single record, and so heads no
  /// group.
  std::optional<std::string> (*describe_group)() = nullptr;
};

using ClassificationFields = std::vector<ClassificationField>;

const ClassificationFields& CityFields();
const ClassificationFields& AccountFields();
const ClassificationFields& ThirdPartyFields();

/// In any letter case; null when there is none.
const ClassificationField* FindByLabel(const ClassificationFields& fields, std::string_view label);

}  // namespace talverin::catalogues
