/*
 * Converts between calendar dates, their eight-digit text and a plain day number, with std::chrono
 * doing the calendar arithmetic. Parse packs the digits into one integer and hands its parts to
 * From, which refuses impossible days; ToText goes back through calendar(). Today and
 * SecondsSinceMidnight share one clock reader, which the environment can pin to a fixed UTC
 * moment.
 */
#include "platform/runtime/date.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr int kUnixEpoch = 719'163;
constexpr int kLastDay = 3'652'059;  // 31 December 9999

std::tm Now() {
  std::tm now{};
  if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
    const std::time_t fixed = ToNumber(epoch);
    gmtime_r(&fixed, &now);
  } else {
    const std::time_t clock = std::time(nullptr);
    localtime_r(&clock, &now);
  }
  return now;
}

}  // namespace

Date Date::From(int year, int month, int day) {
  // The bounds come first because chrono's month and day need not keep a large number intact, and
  // a wrapped one could look valid. ok() then refuses days such as 30 February.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};
  const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
  if (!date.ok()) return {};
  return {static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count()) + kUnixEpoch};
}

std::optional<Date> Date::Parse(std::string_view text) {
  if (IsBlank(text)) return Date();
  // Both separators must be the same, so 2024-02/29 is refused.
  const bool separated = text.size() == 10 && text[4] == text[7] && (text[4] == '-' || text[4] == '/');
  if (text.size() != 8 && !separated) return std::nullopt;
  int packed = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (separated && (at == 4 || at == 7)) continue;
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
    packed = packed * 10 + (text[at] - '0');
  }
  // 20240229 splits into 2024, 202402 % 100 = 2 and 29.
  const Date date = From(packed / 10'000, packed / 100 % 100, packed % 100);
  // Eight zeros are an error here, unlike a blank text.
  return date.IsSet() ? std::optional(date) : std::nullopt;
}

CalendarDay Date::calendar() const {
  if (!IsSet() || number > kLastDay) return {};
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(number - kUnixEpoch))};
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

std::string Date::ToText() const {
  const auto [year, month, day] = calendar();
  // The leading 1 keeps the zeros of a short year.
  return year == 0 ? "" : std::to_string(100'000'000 + year * 10'000 + month * 100 + day).substr(1);
}

Date Today() {
  const std::tm now = Now();
  // tm counts years from 1900 and months from 0.
  return Date::From(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

int SecondsSinceMidnight() {
  const std::tm now = Now();
  return (now.tm_hour * 60 + now.tm_min) * 60 + now.tm_sec;
}

}  // namespace talverin
