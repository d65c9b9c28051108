#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talverin {

/// A statement with its literals lifted out. Statements that differ only in their values have the same text, so
/// a driver translates and prepares it once, and no value is ever read as SQL.
struct StatementShape {
  /// A literal left open is a DatabaseError.
  explicit StatementShape(std::string_view statement);

  std::string text;  ///< A "?" stands for each literal.
  std::vector<std::string> literals;
};

}  // namespace talverin
