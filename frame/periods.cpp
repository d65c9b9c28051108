#include "frame/periods.h"

#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {

namespace {

// A period as the ranges of periods compare it.
Sql PeriodText(std::string_view table) {
  const std::string prefix = std::string(table) + ".";
  return Sql("? ? ?", ColumnName(prefix + "ANO"), glo.DRIVERPEGAR, ColumnName(prefix + "MES"));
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

Sql PeriodRangeCondition(std::string_view table, std::string_view first, std::string_view last) {
  const Sql period = PeriodText(table);
  return Sql("? >= ? AND ? <= ?", period, first, period, last);
}

}  // namespace talverin
