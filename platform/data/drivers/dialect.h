#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace talverin {

/// How one engine spells what the reports write.
struct Dialect {
  /// `name(argument)` becomes `before argument after`.
  struct Function {
    std::string_view name, before, after;
  };

  std::vector<Function> functions;
  char parameter_sign;  ///< Followed by the parameter's number, from 1.
};

/// Rewrites the text of a StatementShape for an engine. Anything but one SELECT is a DatabaseError.
///
/// Columns get their real names, "*" becomes the declared columns, and the order is completed until no two rows
/// tie, so that every engine gives the same rows in the same order.
std::string TranslateSelect(std::string_view shape, const Dialect& dialect);

}  // namespace talverin
