/*
 * Splits the texts of --set and --classify at their separators, and picks a file printer by the
 * output's ending.
 */
#include "host/run_options.h"

#include "platform/runtime/devices.h"
#include "platform/runtime/text.h"

namespace talverin {

Setting Setting::Parse(const std::string& text) {
  const std::size_t equals = text.find('=');
  if (equals == text.npos || equals == 0) throw UsageError("--set espera NOMBRE=VALOR, no " + Quotable(text));
  // Only the first equals sign splits, so the value may contain others or be empty.
  return {text.substr(0, equals), text.substr(equals + 1)};
}

ClassifiedRange ClassifiedRange::Parse(const std::string& text) {
  const std::size_t equals = text.find('=');
  // Searching from the equals sign ignores dots in the label. Without an equals sign the search
  // starts at npos and finds nothing, so the one check below covers both.
  const std::size_t dots = text.find("..", equals);
  if (dots == text.npos || equals == 0)
    throw UsageError("--classify espera CAMPO=DESDE..HASTA, no " + Quotable(text));
  return {text.substr(0, equals), text.substr(equals + 1, dots - equals - 1), text.substr(dots + 2)};
}

std::string RunOptions::FilePrinter() const {
  if (destination != "Disco") return "";
  if (Upper(output).ends_with(".PDF")) return kPdfPrinter;
  return Upper(output).ends_with(".TXT") ? kTextPrinter : "";
}

}  // namespace talverin
