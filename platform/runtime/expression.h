#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/field.h"

namespace talverin {

/// The language of view filters, view orders and break keys:
///
///     (UPPER(CLIP(SAC:ANO)) & SAC:MES >= glo:ano & glo:mes AND CUE:Tipo <> 'Suma')
///
/// Names and words match in any letter case. A quote inside a literal is written twice.
struct Expression {
  enum class Kind { Text, Number, Name, Upper, Clip, Concatenation, Comparison, And };

  /// A text outside the language is a Failure. Each "?" outside a literal stands for the next of `holes`, a
  /// term made elsewhere, which is taken as it is and never read as text.
  static Expression Parse(std::string_view text, std::span<const Expression> holes = {});

  /// Expressions separated by commas, as in an order; a blank text has none.
  static std::vector<Expression> ParseList(std::string_view text, std::span<const Expression> holes = {});

  Kind kind = Kind::Text;
  std::string text;  ///< The literal, the name, or the comparison's operator.
  std::vector<Expression> operands;
};

using NameResolver = std::function<std::optional<Field>(std::string_view name)>;

/// The expression's value; a condition gives "1" or "0". A name that is not resolved is a Failure.
std::string Evaluate(const Expression& expression, const NameResolver& resolve);

}  // namespace talverin
