#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace talverin {

struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
};

/// A day number. Day 1 is 1 January of the year 1; day 0 is "no date" and prints blank.
struct Date {
  /// No date when the calendar has no such day.
  static Date From(int year, int month, int day);

  /// Reads the year first: "20240229", "2024-02-29" or "2024/02/29". A blank text is "no date".
  static std::optional<Date> Parse(std::string_view text);

  bool IsSet() const { return number > 0; }
  CalendarDay calendar() const;  ///< All zeros for no date.
  std::string ToText() const;    ///< "20240229", as statements and SQLite hold it; empty for no date.

  auto operator<=>(const Date&) const = default;

  int number = 0;
};

/// The local date and time, or that of SOURCE_DATE_EPOCH in UTC where the environment sets it.
Date Today();
int SecondsSinceMidnight();

}  // namespace talverin
