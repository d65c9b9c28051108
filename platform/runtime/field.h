#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/runtime/amount.h"
#include "platform/runtime/date.h"

namespace talverin {

using Value = std::variant<std::string, Amount, Date, int, double>;

/// The value as statements hold it: "1234.50", "20240229", "7".
std::string ToText(const Value& value);

/// A variable lent to a window, a layout or a statement. It must outlive whatever borrows it.
class Field {
 public:
  using Target = std::variant<std::string*, Amount*, Date*, int*, bool*, double*, const std::string*>;

  template <class Variable>
  requires(!std::is_const_v<Variable> && std::constructible_from<Target, Variable*>) Field(Variable& variable)
      : target_(&variable) {}

  /// A text that can be read by name and never written: Set refuses every value, and Clear leaves it.
  static Field ReadOnly(const std::string& text) { return Field(Target(&text)); }

  const Target& target() const { return target_; }

  /// The variable itself, or null when it has another type.
  template <class Variable>
  Variable* As() const {
    const auto* pointer = std::get_if<Variable*>(&target_);
    return pointer ? *pointer : nullptr;
  }

  Value Get() const;  ///< A flag reads as 1 or 0.
  std::string Text() const { return ToText(Get()); }

  /// The inverse of Text; a blank text empties the variable. False, and no change, when it is no such value.
  bool Set(std::string_view text) const;

  void Clear() const;
  bool IsEmpty() const;  ///< Blank, zero or no date.

  /// Whether both name the same variable.
  bool operator==(const Field&) const = default;

 private:
  explicit Field(Target target) : target_(target) {}

  Target target_;
};

using Fields = std::vector<Field>;

}  // namespace talverin
