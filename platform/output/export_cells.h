#pragma once

#include <string>
#include <vector>

#include "platform/runtime/export_table.h"
#include "platform/runtime/picture.h"

/// The text of exported values. A stored text is never cut to its column's picture.
namespace talverin {

/// Valid UTF-8 without control characters or trailing blanks, whatever was stored.
std::string CleanText(std::string_view text);

/// For programs: "-1234.50", "2024-02-29".
std::string PlainText(const Value& value);

/// For people: numbers and dates as their picture prints them.
std::string ShownText(const Value& value, const Picture& picture);

/// A clean text as HTML or XML holds it, in an element or in an attribute.
std::string Escaped(std::string_view text);

inline bool IsText(const Value& value) { return std::holds_alternative<std::string>(value); }

/// Room for the heading and the usual values; `LONGITUD` is the same for every column.
int CharactersWide(const ExportColumn& column);

std::vector<Picture> PicturesOf(const ExportTable& table);

}  // namespace talverin
