/*
 * Prints the month's movement of each balance row in the income statement beside its budget.
 * GroupEngine supplies the group bands and the shared lines and totals in loc; this class fills
 * them for the account in cue and prints the rows. The budget object lives as long as the
 * statement, so it remembers which amounts have already been counted.
 */
#include <algorithm>

#include "classification/conditions.h"
#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/period_rows.h"
#include "reports/income/budget.h"
#include "reports/income/group_engine.h"
#include "reports/income/procedures.h"

namespace talverin::income {
namespace {

const Listed kReport{
    {.name = kComparativeStatementName,
     .kind = Procedure::Kind::Report,
     .title = "Estado de Resultado Mensual Comparativo",
     .help = "Imprime el movimiento del mes de cada cuenta de resultados, junto a su presupuesto.",
     .picker = kBalancePickerName}};

PerGroup<GroupForm> Forms() {
  using enum Item;
  PerGroup<GroupForm> forms = UsualForms("n21.2B");
  AddBudgets(forms, "n21.2b");
  // This is the order of the text file; on the page RowOf sorts the captions by position.
  forms[kIncome].heading_items = {BudgetCaption, BalanceCaption, CodeCaption, ColumnCaption};
  forms[kExpenses].budget = forms[kExpenses].budget_total = forms[kProductionCost].budget = "n(21.2)b";
  forms[kProductionCost].column = "n21.2";
  return forms;
}

// The filter extends the WHERE clause, so it has to be appended before ORDER BY.
void BuildAccountPeriodQuery() {
  glo.SQL = Sql("SELECT * ?", AccountRowsOfMonth(cue.CUENTA));
  AppendClassificationFilter(glo.SQL);
  glo.SQL.Append(" ORDER BY SAC.CUENTA");
}

// The month's movement of every balance row, beside its budget.
class ComparativeStatement : public GroupEngine {
 public:
  ComparativeStatement()
      : GroupEngine(kReport.name(),
                    "#REPORT,AT(313,1552,9823,6563),PAPER(PAPER:LETTER)#DETAIL,AT(,,9844,250)") {}

 private:
  Layout BuildLayout() override {
    const Columns& at = Columns::kComparative;
    LayOutGroups(Forms(), at,
                 {Caption(loc.MENSAJE, at.name), Show(loc.result.actual, "n(21.2)b", at.column),
                  Show(loc.result.budget, "n(21.2)b", at.budget)});
    return LayoutWith({.company = SetCompanyHeader(),
                       .title = "ESTADO DE RESULTADO MENSUAL COMPARATIVO",
                       .reference = "Ref - Vorb2:RptPyGc",
                       .subtitles = {Phrase({PeriodLine(), "   ", MonthLine()})},
                       .width = at.page_width});
  }

  TextLine TextColumns() override {
    return TextOfGroups() + TextLine{loc.MENSAJE, loc.result.actual, loc.result.budget};
  }

  void PrintGroupAccounts(Group group) override {
    AccountLine& line = loc.lines[group];
    // The cost of sales shows its movement in the group's own column, the other groups in the
    // balance column.
    Amount& movement = group == kCostOfSales ? line.column : line.balance;
    // Without this, an account that has no rows would leave the previous account's movement in the
    // line.
    movement = {};
    if (group == kIncome) line.code = cue.CUENTA;
    ShowItem(cue.NOMCUENTA);

    BuildAccountPeriodQuery();
    for (const SAC& row : Select<SAC>(glo.SQL, kStopWithCode)) {
      const BudgetMatch match = budget_.FetchBudgetAmount(row);
      line.code = row.CUENTA;
      // Debits of 300 and credits of 1000 give -700. The value is assigned and not summed, because
      // each balance row prints its own line.
      movement = row.DEBITOS - row.CREDITOS;
      line.budget = match.amount;
      if (IsClassAccount(row.CUENTA)) loc.totals[group].actual += movement;
      // The line shows the whole matched amount, but the total takes only the uncounted part. Two
      // rows that match the same 500 both print it, and the total gains 500 once.
      loc.totals[group].budget += match.uncounted;
      Print(bands_[group].line);
    }
  }

  // Only the other expenses are held at zero or above: -50 settles as 0, while 80 stays 80.
  Amount SettleTotal(Group group) const override {
    const Amount total = loc.totals[group].actual;
    return group == kOtherExpenses ? std::max(total, Amount()) : total;
  }

  Budget budget_ = Budget::OfMonth();
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_RptPYGc() { income::ComparativeStatement().Run(); }
