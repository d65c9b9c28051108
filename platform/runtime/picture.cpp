#include "platform/runtime/picture.h"

#include <algorithm>

#include "platform/runtime/decimal.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kLongestCount = 5;

bool Take(std::string_view& text, char expected) {
  const bool found = text.starts_with(expected);
  text.remove_prefix(found);
  return found;
}

int TakeCount(std::string_view& text) {
  const std::size_t length = std::min({text.find_first_not_of(kDigits), text.size(), kLongestCount});
  const auto count = static_cast<int>(ToNumber(text.substr(0, length)));
  text.remove_prefix(length);
  return count;
}

void Expect(bool well_formed) {
  if (!well_formed) throw Failure("Formato de presentación no válido");
}

void AppendGrouped(std::string& text, std::string_view whole) {
  for (std::size_t at = 0; at < whole.size(); ++at) {
    if (at > 0 && (whole.size() - at) % 3 == 0) text += ',';
    text += whole[at];
  }
}

void AppendTwoDigits(std::string& text, long long number) {
  text += kDigits[number / 10 % 10];
  text += kDigits[number % 10];
}

Date AsDate(const Value& value) {
  if (const Date* date = std::get_if<Date>(&value)) return *date;
  return {static_cast<int>(ToNumber(ToText(value)))};
}

}  // namespace

Picture::Picture(std::string_view text) {
  const std::string upper = Upper(text);
  text = upper;
  Take(text, '@');
  if (Take(text, 'S')) {
    width_ = TakeCount(text);
    Expect(text.empty());
  } else if (Take(text, 'N')) {
    ParseNumberPicture(text);
  } else {
    ParseCalendarPicture(text);
  }
}

void Picture::ParseNumberPicture(std::string_view text) {
  kind_ = Kind::Number;
  parentheses_ = Take(text, '(');
  if (!parentheses_) Take(text, '-');
  zero_filled_ = Take(text, '0');
  width_ = TakeCount(text);
  if (Take(text, '.')) decimals_ = TakeCount(text);
  Expect(width_ > decimals_ && Take(text, ')') == parentheses_);
  blank_zero_ = Take(text, 'B');
  Expect(text.empty());
}

void Picture::ParseCalendarPicture(std::string_view text) {
  kind_ = Take(text, 'T') ? Kind::Time : Kind::Date;
  Expect(kind_ == Kind::Time || Take(text, 'D'));
  const int form = TakeCount(text);
  Expect(kind_ == Kind::Time ? form == 4 : form == 6 || form == 10);
  year_first_ = form == 10;
  width_ = kind_ == Kind::Time ? 8 : 10;
  separator_ = Take(text, '.') ? '.' : kind_ == Kind::Time ? ':' : '/';
  Take(text, 'B');
  Expect(text.empty());
}

std::string Picture::Format(const Value& value) const {
  switch (kind_) {
    case Kind::Number: return FormatNumber(ToText(value));
    case Kind::Date: return FormatDate(AsDate(value));
    case Kind::Time: return FormatTime(ToNumber(ToText(value)));
    case Kind::Text: break;
  }
  std::string text = ToText(value);
  if (width_ > 0) text.resize(BytesOfFirst(text, width_));
  BlankControls(text);
  text.resize(text.find_last_not_of(' ') + 1);
  return text;
}

std::string Picture::FormatNumber(std::string_view plain) const {
  const std::optional<Decimal> number = Decimal::Parse(IsBlank(plain) ? "0" : plain, decimals_);
  if (!number) return Picture().Format(std::string(plain));
  if (blank_zero_ && number->IsZero()) return "";

  const std::string_view digits = number->digits;
  const std::string_view whole = digits.substr(0, digits.size() - decimals_);
  std::string text;
  if (number->negative) text += parentheses_ ? '(' : '-';
  if (zero_filled_) {
    const auto used = static_cast<int>(text.size() + digits.size()) + (decimals_ > 0);
    text.append(std::max(width_ - used, 0), '0').append(whole);
  } else if (decimals_ > 0 || parentheses_) {
    AppendGrouped(text, whole);
  } else {
    text += whole;
  }
  if (decimals_ > 0) text.append(1, '.').append(digits.substr(whole.size()));
  if (number->negative && parentheses_) text += ')';
  return text;
}

std::string Picture::FormatDate(Date date) const {
  const auto [year, month, day] = date.calendar();
  std::string text;
  if (year == 0) return text;
  const auto append_year = [&, year = year] {
    AppendTwoDigits(text, year / 100);
    AppendTwoDigits(text, year);
  };
  year_first_ ? append_year() : AppendTwoDigits(text, day);
  text += separator_;
  AppendTwoDigits(text, month);
  text += separator_;
  year_first_ ? AppendTwoDigits(text, day) : append_year();
  return text;
}

std::string Picture::FormatTime(long long seconds) const {
  std::string text;
  if (seconds < 0) return text;
  AppendTwoDigits(text, seconds / 3600);
  text += separator_;
  AppendTwoDigits(text, seconds / 60 % 60);
  text += separator_;
  AppendTwoDigits(text, seconds % 60);
  return text;
}

bool Picture::Read(std::string_view typed, Field field) const {
  if (IsBlank(typed)) return field.Set("");
  if (kind_ == Kind::Number) return ReadNumber(Trim(typed), field);
  if (kind_ == Kind::Date) return ReadDate(Trim(typed), field);
  const std::string text = Clip(typed);
  return (width_ == 0 || Length(text) <= width_) && field.Set(text);
}

bool Picture::ReadNumber(std::string_view typed, Field field) const {
  const std::string plain = decimals_ > 0 ? Replace(typed, ",", "") : std::string(typed);
  if (decimals_ == 0 && plain.find('.') != plain.npos) return false;
  return Length(plain) <= width_ && Decimal::Parse(plain, decimals_) && field.Set(plain);
}

// Either end may hold the year, since nothing else has four digits.
bool Picture::ReadDate(std::string_view typed, Field field) const {
  std::vector<std::string> parts = Split(Replace(Replace(typed, "/", "."), "-", "."), '.');
  if (parts.size() != 3) return false;
  if (parts[2].size() == 4) std::swap(parts[0], parts[2]);
  if (parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2) return false;
  const auto part = [&](int index) { return static_cast<int>(ToNumber(parts[index])); };
  const Date date = Date::From(part(0), part(1), part(2));
  return date.IsSet() && field.Set(date.ToText());
}

}  // namespace talverin
