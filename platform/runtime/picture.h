#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/runtime/field.h"

namespace talverin {

/// How a value prints and how it is typed. Letter case does not matter, and a leading "@" is allowed.
///
///     s12              the first 12 characters       s            the whole text
///     n18.2, n-18.2    -1,234.50                     n(18.2)      (1,234.50)
///     n015.2, n06      -00000001234.50, 000012       n3, n-14     1234
///     d6., d10         29.02.2024, 2024/02/29        t4.          14.05.09, from seconds since midnight
///
/// A closing "b" prints zero as a blank. A number too long for its picture widens; nothing is ever padded with
/// blanks, since placing a value is the page's business. A text typed under a zero-filled picture is kept as
/// the picture prints it: "2" under "n02" is "02".
class Picture {
 public:
  enum class Kind { Text, Number, Date, Time };

  Picture() = default;

  /// A text that is no picture is a Failure.
  Picture(std::string_view text);
  Picture(const char* text) : Picture(std::string_view(text)) {}

  std::string Format(const Value& value) const;

  /// The same, at the end of `printed`; a text is read where it lies, without a copy.
  void AppendFormatted(const Value& value, std::string& printed) const;
  void AppendFormattedText(std::string_view text, std::string& printed) const;

  /// Stores what a user typed. False, and no change, when it does not fit the picture or the field.
  bool Read(std::string_view typed, Field field) const;

  /// Refuses, when it is typed, a whole number outside these bounds; `what` it is names it in the hint.
  Picture& Within(long long lowest, long long highest, std::string what);

  /// What a user may type, in a sentence: "Escriba un mes del 1 al 13".
  std::string Hint() const;

  Kind kind() const { return kind_; }
  int width() const { return width_; }  ///< In characters; 0 for any.
  int decimals() const { return decimals_; }

 private:
  void ParseNumberPicture(std::string_view text);
  void ParseCalendarPicture(std::string_view text);
  void AppendNumberText(std::string_view plain, std::string& printed) const;
  bool AppendScaled(std::int64_t units, int places, std::string& printed) const;
  void AppendNumber(bool negative, std::string_view digits, std::string& printed) const;
  void AppendDate(Date date, std::string& printed) const;
  void AppendTime(long long seconds, std::string& printed) const;
  bool ReadNumber(std::string_view typed, Field field) const;
  bool ReadDate(std::string_view typed, Field field) const;
  bool IsWithinBounds(std::string_view plain) const;

  Kind kind_ = Kind::Text;
  int width_ = 0;
  int decimals_ = 0;
  bool parentheses_ = false;
  bool zero_filled_ = false;
  bool blank_zero_ = false;
  bool year_first_ = false;
  char separator_ = '/';
  std::optional<std::pair<long long, long long>> bounds_;
  std::string bounded_;
};

}  // namespace talverin
