/*
 * Prints an income statement group by group: a heading, the accounts of the group, its total, and
 * after the last group the result. The walk leaves the account lines, the settling of totals and,
 * if need be, the result to the derived class. The bands are laid out once over the fields of loc,
 * so a value has to be in loc before its band goes to Print.
 */
#include "reports/income/group_engine.h"

#include "frame/accounts.h"
#include "frame/periods.h"

namespace talverin::income {

void GroupEngine::Init() { SetMonthName(); }

void GroupEngine::LayOutGroups(const PerGroup<GroupForm>& forms, const Columns& columns, Row result) {
  for (const Group group : kGroups)
    bands_[group] = {forms[group], columns, loc.lines[group], loc.totals[group]};
  result_line_ = {std::move(result).GrandTotal()};
}

TextLine GroupEngine::TextOfGroups() const {
  TextLine text;
  for (const GroupBands& bands : bands_) text = text + bands.text_before_total + bands.text_of_total;
  return text;
}

void GroupEngine::BuildStatement() {
  for (const Group group : kGroups) PrintGroup(group);
  ComputeResult();
  Print(result_line_);
}

void GroupEngine::PrintGroup(Group group) {
  Print(bands_[group].heading);
  const Sql accounts("SELECT * FROM CUE WHERE CUE.COMPANIA = ? AND CUE.PYG = ?", glo.CIAUSR,
                     NamesOf(group).code);
  for (const CUE& account : Select<CUE>(accounts, kStopWithCode)) {
    if (!LevelOf(nvl).KeepsWhole(account.CUENTA)) {
      SkipAccount(group);
      continue;
    }
    loc.lines[group].name = account.NOMCUENTA;
    // Drops the balance that the group's previous account left in the shared line.
    loc.lines[group].balance = {};
    PrintGroupAccounts(group);
  }
  loc.totals[group].actual = SettleTotal(group);
  Print(bands_[group].total);
}

void GroupEngine::ComputeResult() {
  loc.result = SumOf(loc.totals);
  loc.MENSAJE = loc.result.actual.IsNegative() ? "UTILIDAD EN EL EJERCICIO ..." : "PERDIDA EN EL EJERCICIO ...";
}

}  // namespace talverin::income
