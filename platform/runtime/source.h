#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/runtime/field.h"
#include "platform/runtime/picture.h"

namespace talverin {

/// Where a layout takes a value from each time it prints: a fixed text, a variable or a function.
/// A string that can be written is lent like any variable; a constant or a temporary one is copied.
class Source {
 public:
  Source(const char* text) : origin_(std::string(text)) {}
  Source(const std::string& text) : origin_(text) {}
  Source(Field field) : origin_(field) {}

  template <class Variable>
  requires std::constructible_from<Field::Target, Variable*> Source(Variable& variable)
      : origin_(Field(variable)) {}

  template <std::invocable Function>
  Source(Function function) : origin_(Computed(std::move(function))) {}

  Value Get() const;

  /// Null unless the source is a variable.
  const Field* field() const { return std::get_if<Field>(&origin_); }

  /// The text itself, to be read without a copy, when the source is a fixed text or a text variable.
  const std::string* text() const;

  /// Whether the value is now `value`, without copying a text to find out.
  bool Holds(const Value& value) const;

 private:
  using Computed = std::function<Value()>;

  std::variant<std::string, Field, Computed> origin_;
};

/// The source's value as the picture prints it.
Source Formatted(Source source, Picture picture);

/// The pieces end to end, as one text: `Phrase({"Fecha : ", Formatted(glo.FECHA, "d6.")})`.
Source Phrase(std::vector<Source> pieces);

}  // namespace talverin
