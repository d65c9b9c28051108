#include "frame/periods.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {

namespace {

// A period as the ranges of periods compare it.
Sql PeriodText(std::string_view table) {
  const std::string prefix = std::string(table) + ".";
  return Sql("? ? ?", ColumnName(prefix + "ANO"), glo.DRIVERPEGAR, ColumnName(prefix + "MES"));
}

bool HasDigits(std::string_view text, std::size_t count) {
  return text.size() == count &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Bound {
  std::string Joined() const { return year + month; }

  std::string year, month;
};

// Months "00" and "99" lie before and after every month of the year. With no year either, the range starts
// before every period, or ends before them.
Bound BoundOf(Period bound, std::string_view whole_year) {
  const std::string year = Clip(bound.year), month = Clip(bound.month);
  if (year.empty() && month.empty()) return {};
  if (!HasDigits(year, 4) || !(month.empty() || HasDigits(month, 2))) {
    throw Failure("El período «" + Quotable(year) + " " + Quotable(month) +
                  "» no es un año de cuatro cifras con un mes de dos");
  }
  return {year, month.empty() ? std::string(whole_year) : month};
}

Bound FirstBound(Period first) { return BoundOf(first, "00"); }
Bound LastBound(Period last) { return BoundOf(last, "99"); }

enum class OneYear { RangeOfOne, Equality };

Sql YearAndMonthRange(std::string_view table, Period first, Period last, OneYear one_year) {
  const std::string prefix = std::string(table) + ".";
  const Sql year = ColumnName(prefix + "ANO"), month = ColumnName(prefix + "MES");
  const Bound from = FirstBound(first), to = LastBound(last);
  if (from.year == to.year && one_year == OneYear::Equality)
    return Sql("? = ? AND ? >= ? AND ? <= ?", year, from.year, month, from.month, month, to.month);
  if (from.year == to.year) {
    return Sql("? >= ? AND ? <= ? AND ? >= ? AND ? <= ?", year, from.year, year, to.year, month, from.month,
               month, to.month);
  }
  const Sql period("(?,?)", year, month);
  return Sql("? >= (?,?) AND ? <= (?,?)", period, from.year, from.month, period, to.year, to.month);
}

}  // namespace

void SetMonthName(std::string_view month, std::string& name) {
  static constexpr const char* kNames[] = {"Enero",      "Febrero", "Marzo",     "Abril",
                                           "Mayo",       "Junio",   "Julio",     "Agosto",
                                           "Septiembre", "Octubre", "Noviembre", "Diciembre"};
  const long long number = ToNumber(month);
  if (Trim(month).size() == 2 && number >= 1 && number <= 12) name = kNames[number - 1];
}

void SetMonthName() { SetMonthName(glo.MES, glo.DESCRIMES); }

Sql CompanyAndPeriodOrder(std::string_view table) {
  const std::string prefix = std::string(table) + ".";
  return Sql("?,?,?,?", ColumnName(prefix + "COMPANIA"), PeriodText(table), ColumnName(prefix + "ANO"),
             ColumnName(prefix + "MES"));
}

// Within one year SQLite tests the months alone on each row, where it tests a pair twice. The year is a range
// of one: as an equality, it would count as a constant of the order and SQLite would sort the rows of an index
// that holds it after other columns, SACTERCERO's, which come in order.
Sql PeriodRangeCondition(std::string_view table, Period first, Period last) {
  return YearAndMonthRange(table, first, last, OneYear::RangeOfOne);
}

// A statement that only sums has no order to lose, and with the year an equality SQLite seeks the months as
// well, instead of testing them on each row.
Sql SummedPeriodRangeCondition(std::string_view table, Period first, Period last) {
  return YearAndMonthRange(table, first, last, OneYear::Equality);
}

Sql YearOfSummedRows(std::string_view table, Period first, Period last) {
  const Bound from = FirstBound(first), to = LastBound(last);
  return from.year == to.year ? Sql("?", from.year) : ColumnName(std::string(table) + ".ANO");
}

Sql PeriodIndexRangeCondition(std::string_view table, Period first, Period last) {
  const Sql period = PeriodText(table);
  return Sql("? >= ? AND ? <= ?", period, FirstBound(first).Joined(), period, LastBound(last).Joined());
}

Sql ListedPeriodRangeCondition(std::string_view table, Period first, Period last) {
  return table == "MCH" ? PeriodIndexRangeCondition(table, first, last)
                        : PeriodRangeCondition(table, first, last);
}

Filter PeriodRangeFilter(std::string_view table, Period first, Period last) {
  const std::string prefix = std::string(table) + ":";
  const Filter period("? & ?", FieldName(prefix + "ANO"), FieldName(prefix + "MES"));
  return Filter("? >= ? AND ? <= ?", period, FirstBound(first).Joined(), period, LastBound(last).Joined());
}

}  // namespace talverin
