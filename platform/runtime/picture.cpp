/*
 * Turns a short picture text into flags, then uses them to print values and to check what a user
 * types. The constructor reads the picture once and throws on a malformed one, so the other
 * methods rely on the flags without testing them again. Printing appends to the caller's string.
 * Under a number picture an amount or an int goes through AppendScaled, in integers alone, and
 * falls back on its text when 64 bits are too few; both routes meet in AppendNumber. Read goes the
 * other way and stores text in the field.
 */
#include "platform/runtime/picture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <utility>

#include "platform/runtime/decimal.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/rounding.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr std::string_view kDigits = "0123456789";
// With five digits at most a count fits an int. A sixth digit stays in the text and fails the
// checks that follow.
constexpr std::size_t kLongestCount = 5;
// Ends at 10^19, the largest power of ten that 64 unsigned bits hold.
constexpr auto kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{1};
  for (std::size_t at = 1; at < powers.size(); ++at) powers[at] = powers[at - 1] * 10;
  return powers;
}();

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

// Without the cast, bytes from 0x80 up, as in accented UTF-8 letters, would be negative where char
// is signed and pass for controls.
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' '; }

bool HasControls(std::string_view text) { return std::any_of(text.begin(), text.end(), IsControl); }

// Writes the last two digits only, which the year relies on: 2024 / 100 gives "20" and 2024 itself
// "24". A negative number would index outside kDigits.
char* PutTwoDigits(char* at, long long number) {
  *at++ = kDigits[number / 10 % 10];
  *at++ = kDigits[number % 10];
  return at;
}

}  // namespace

Picture::Picture(std::string_view text) {
  const std::string upper = Upper(text);
  // The view now points into a local copy, so no member may keep a piece of it.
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
  // A first zero is the fill flag and not part of the width: "n015.2" has width 15 and 2 decimals.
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
  // Accepted without effect, since a date of year 0 and a negative time print nothing in any case.
  Take(text, 'B');
  Expect(text.empty());
}

std::string Picture::Format(const Value& value) const {
  std::string printed;
  AppendFormatted(value, printed);
  return printed;
}

void Picture::AppendFormatted(const Value& value, std::string& printed) const {
  if (const std::string* text = std::get_if<std::string>(&value)) return AppendFormattedText(*text, printed);
  const Amount* amount = std::get_if<Amount>(&value);
  const int* number = std::get_if<int>(&value);
  switch (kind_) {
    case Kind::Number:
      // An amount counts cents, so 12.50 arrives as 1250 with 2 places. After a false answer
      // nothing has been printed, and the text route starts afresh.
      if (amount && AppendScaled(amount->cents(), 2, printed)) return;
      if (number && AppendScaled(*number, 0, printed)) return;
      return AppendNumberText(ToText(value), printed);
    case Kind::Date:
      if (const Date* date = std::get_if<Date>(&value)) return AppendDate(*date, printed);
      break;
    case Kind::Time:
      if (number) return AppendTime(*number, printed);
      break;
    case Kind::Text: break;
  }
  AppendFormattedText(ToText(value), printed);
}

void Picture::AppendFormattedText(std::string_view text, std::string& printed) const {
  switch (kind_) {
    case Kind::Number: return AppendNumberText(text, printed);
    case Kind::Date: return AppendDate({static_cast<int>(ToNumber(text))}, printed);
    case Kind::Time: return AppendTime(ToNumber(text), printed);
    case Kind::Text: break;
  }
  // The width counts characters and substr counts bytes, hence the conversion.
  if (width_ > 0) text = text.substr(0, BytesOfFirst(text, width_));
  // Control characters print as blanks, and trailing blanks not at all.
  const auto blank = [](char byte) { return static_cast<unsigned char>(byte) <= ' '; };
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // What the caller already had in `printed` must stay as it is, so blanks replace controls only
  // from here on.
  const std::size_t start = printed.size();
  printed.append(text);
  if (HasControls(text)) {
    std::replace_if(printed.begin() + static_cast<std::ptrdiff_t>(start), printed.end(), IsControl, ' ');
  }
}

void Picture::AppendNumberText(std::string_view plain, std::string& printed) const {
  const std::optional<Decimal> number = Decimal::Parse(IsBlank(plain) ? "0" : plain, decimals_);
  // A text that is no number prints as text, through a default picture whose width of 0 cuts
  // nothing.
  if (!number) return Picture().AppendFormattedText(plain, printed);
  if (blank_zero_ && number->IsZero()) return;
  AppendNumber(number->negative, number->digits, printed);
}

// Prints `units` of 10^-places as the text route would, rounding half away from zero, but with no text to read
// back. False, and nothing printed, when the picture asks for more digits than 64 bits hold.
bool Picture::AppendScaled(std::int64_t units, int places, std::string& printed) const {
  // Negating after the cast is defined even for the lowest int64, whose magnitude no int64 holds.
  std::uint64_t magnitude =
      units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  // Under 4 decimals 1250 cents become 125000; under 1 decimal 1255 cents are divided by 10 and
  // round to 126, printed as 12.6.
  if (decimals_ >= places) {
    const auto more = static_cast<std::size_t>(decimals_ - places);
    if (more >= kPowersOfTen.size() || __builtin_mul_overflow(magnitude, kPowersOfTen[more], &magnitude))
      return false;
  } else {
    const std::uint64_t divisor = kPowersOfTen[places - decimals_];
    magnitude = DivideRounded(magnitude, divisor);
  }
  if (blank_zero_ && magnitude == 0) return true;

  // At least one whole digit before the decimals, as a parsed number has.
  char text[24];
  char* const end = std::end(text);
  char* digit = end;
  // Fills the buffer backwards. 5 cents under 2 decimals give "005", which AppendNumber splits
  // into "0" and "05".
  for (std::uint64_t rest = magnitude; rest > 0 || end - digit <= decimals_; rest /= 10) {
    *--digit = static_cast<char>('0' + rest % 10);
  }
  // An amount that rounds to zero loses its sign: -40 cents without decimals print "0".
  AppendNumber(units < 0 && magnitude != 0, {digit, end}, printed);
  return true;
}

// The whole text is measured first and written in place: every amount of every line comes through here.
void Picture::AppendNumber(bool negative, std::string_view digits, std::string& printed) const {
  const std::string_view whole = digits.substr(0, digits.size() - decimals_);
  const std::string_view fraction = digits.substr(whole.size());
  const bool grouped = !zero_filled_ && (decimals_ > 0 || parentheses_);
  const bool closed = negative && parentheses_;
  // For -1234.50 under "n015.2" the sign, six digits and the point use 8 places, which leaves 7
  // zeros. A number that is too long gets none and widens.
  const int used = static_cast<int>(negative + digits.size()) + (decimals_ > 0);
  const std::size_t zeros = zero_filled_ ? std::max(width_ - used, 0) : 0;
  const std::size_t commas = grouped && !whole.empty() ? (whole.size() - 1) / 3 : 0;
  const std::size_t point = decimals_ > 0;

  const std::size_t start = printed.size();
  // This sum must match what is written below, character for character. `at` is taken afterwards
  // because resizing may move the buffer.
  printed.resize(start + negative + zeros + whole.size() + commas + point + fraction.size() + closed);
  char* at = printed.data() + start;
  if (negative) *at++ = parentheses_ ? '(' : '-';
  at = std::fill_n(at, zeros, '0');
  std::size_t digits_before_comma = whole.size() % 3 == 0 ? 3 : whole.size() % 3;
  for (const char digit : whole) {
    // 1234567 starts with one digit before a comma, then takes commas before 2 and 5. The count
    // restarts at 2 because the digit about to be written is the first of its three.
    if (digits_before_comma-- == 0) {
      if (grouped) *at++ = ',';
      digits_before_comma = 2;
    }
    *at++ = digit;
  }
  if (point) *at++ = '.';
  at = std::copy(fraction.begin(), fraction.end(), at);
  if (closed) *at = ')';
}

void Picture::AppendDate(Date date, std::string& printed) const {
  const auto [year, month, day] = date.calendar();
  if (year == 0) return;
  const auto put_year = [year = year](char* at) { return PutTwoDigits(PutTwoDigits(at, year / 100), year); };
  char text[10];
  char* at = year_first_ ? put_year(text) : PutTwoDigits(text, day);
  *at++ = separator_;
  at = PutTwoDigits(at, month);
  *at++ = separator_;
  at = year_first_ ? PutTwoDigits(at, day) : put_year(at);
  printed.append(text, at);
}

void Picture::AppendTime(long long seconds, std::string& printed) const {
  if (seconds < 0) return;
  char text[8];
  // 50709 seconds give 14 hours, 845 % 60 = 5 minutes and 9 seconds.
  char* at = PutTwoDigits(text, seconds / 3600);
  *at++ = separator_;
  at = PutTwoDigits(at, seconds / 60 % 60);
  *at++ = separator_;
  at = PutTwoDigits(at, seconds % 60);
  printed.append(text, at);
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
  // The sign and the decimal point count towards the width here, but the commas removed above do
  // not.
  if (Length(plain) > width_ || !Decimal::Parse(plain, decimals_) || !IsWithinBounds(plain)) return false;
  return field.Set(zero_filled_ && field.As<std::string>() ? Format(plain) : plain);
}

bool Picture::IsWithinBounds(std::string_view plain) const {
  if (!bounds_) return true;
  long long number = 0;
  // The whole text must be read: a leading plus, or a number too long for long long, counts as out
  // of bounds.
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
  return error == std::errc() && end == plain.data() + plain.size() && number >= bounds_->first &&
         number <= bounds_->second;
}

Picture& Picture::Within(long long lowest, long long highest, std::string what) {
  // Bounds are compared as whole numbers, so a picture with decimals cannot have them.
  Expect(kind_ == Kind::Number && decimals_ == 0 && lowest <= highest);
  bounds_.emplace(lowest, highest);
  bounded_ = std::move(what);
  return *this;
}

std::string Picture::Hint() const {
  const std::string width = std::to_string(width_);
  switch (kind_) {
    // The example passes through this same picture, and a day above 12 shows which part is the
    // month.
    case Kind::Date: return "Escriba una fecha válida, como " + Format(Date::From(2024, 12, 31));
    case Kind::Number:
      if (bounds_) {
        return "Escriba " + bounded_ + " del " + std::to_string(bounds_->first) + " al " +
               std::to_string(bounds_->second);
      }
      return "Escriba un número de hasta " + (width_ == 1 ? "una cifra" : width + " cifras");
    default: return "Este campo admite hasta " + width + " caracteres";
  }
}

// Either end may hold the year, since nothing else has four digits.
bool Picture::ReadDate(std::string_view typed, Field field) const {
  std::vector<std::string> parts = Split(Replace(Replace(typed, "/", "."), "-", "."), '.');
  if (parts.size() != 3) return false;
  // "31-12-2024" splits into 31, 12, 2024 and is swapped to year, month, day; "2024/12/31" already
  // has that order.
  if (parts[2].size() == 4) std::swap(parts[0], parts[2]);
  if (parts[0].size() != 4 || parts[1].size() > 2 || parts[2].size() > 2) return false;
  const auto part = [&](int index) { return static_cast<int>(ToNumber(parts[index])); };
  const Date date = Date::From(part(0), part(1), part(2));
  return date.IsSet() && field.Set(date.ToText());
}

}  // namespace talverin
