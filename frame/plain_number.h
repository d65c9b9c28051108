#pragma once

#include <string>

#include "platform/runtime/source.h"

namespace talverin {

/// An amount without a picture, and so without idle decimals: "-1234.5", "60".
inline std::string PlainText(Amount amount) {
  std::string text = amount.ToText();
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

/// The same for a column of the text file, as the variable is when the line is written.
inline Source PlainNumber(const Amount& amount) {
  return [&amount] { return PlainText(amount); };
}

}  // namespace talverin
