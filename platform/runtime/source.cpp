/*
 * Reads a source by trying its variable, then its fixed text, then calling its function. Formatted
 * and Phrase wrap other sources in a function, so formatting and joining wait until Get runs and
 * follow the variables' values at that moment.
 */
#include "platform/runtime/source.h"

namespace talverin {

Value Source::Get() const {
  if (const Field* variable = field()) return variable->Get();
  if (const auto* text = std::get_if<std::string>(&origin_)) return *text;
  return std::get<Computed>(origin_)();
}

const std::string* Source::text() const {
  if (const Field* variable = field()) return variable->As<std::string>();
  return std::get_if<std::string>(&origin_);
}

bool Source::Holds(const Value& value) const {
  const std::string* own = text();
  // A number or a function lends no text, so it is compared through Get.
  if (!own) return Get() == value;
  const auto* held = std::get_if<std::string>(&value);
  return held && *held == *own;
}

Source Formatted(Source source, Picture picture) {
  return [source = std::move(source), picture] { return picture.Format(source.Get()); };
}

Source Phrase(std::vector<Source> pieces) {
  return [pieces = std::move(pieces)] {
    std::string text;
    for (const Source& piece : pieces) text += ToText(piece.Get());
    return text;
  };
}

}  // namespace talverin
