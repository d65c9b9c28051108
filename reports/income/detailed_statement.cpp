/*
 * Prints the month-end balance of each account in the statement down to the chosen level, with
 * group totals and the final profit or loss. BuildStatement walks one grouped query and hands each
 * account that the level keeps to PrintAccount, which opens groups and closes classes. The bands
 * read line_ and totals_ when they print, so these must be filled before each Print.
 */
#include <utility>

#include "classification/conditions.h"
#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "platform/runtime/text.h"
#include "reports/income/group_bands.h"
#include "reports/income/procedures.h"

namespace talverin::income {
namespace {

constexpr std::string_view kClassOfExpenses = "5";

const Listed kReport{
    {.name = kDetailedStatementName,
     .kind = Procedure::Kind::Report,
     .title = "Estado de Resultado Mensual",
     .help = "Imprime el saldo a fin de mes de cada cuenta de resultados, hasta el nivel indicado.",
     .picker = kBalancePickerName}};

PerGroup<GroupForm> Forms() {
  using enum Item;
  PerGroup<GroupForm> forms = UsualForms("n(21.2)B");
  // The group's column is always empty here, and the text file has it twice for the cost of sales.
  forms[kCostOfSales].line_items = {Column, Code, Name, Column, Item::Balance};
  return forms;
}

// The cross join starts from the chart, so the rows of the balance sheet's accounts are never read.
Sql BalancesInTheStatement() {
  Sql codes;
  // The list holds only the codes of kGroups. BuildStatement relies on this when it dereferences
  // the result of FindGroup.
  for (const Group group : kGroups) codes.AddToList(Sql("?", NamesOf(group).code));
  Sql rows(
      "FROM CUE CROSS JOIN SAC WHERE SAC.COMPANIA = CUE.COMPANIA AND SAC.CUENTA = CUE.CUENTA"
      " AND CUE.COMPANIA = ? AND SAC.ANO = ? AND SAC.MES = ? AND CUE.PYG IN(?)",
      glo.CIAUSR, glo.ANO, glo.MES, codes);
  // The filter goes last, while the text still ends in its WHERE clause; BuildStatement adds GROUP
  // BY after it.
  AppendClassificationFilter(rows);
  return rows;
}

// Each account's balance at the end of the month, in the order of the codes.
class DetailedStatement : public ReportProcedure {
 public:
  DetailedStatement()
      : ReportProcedure(kReport.name(), "#REPORT,AT(313,1552,7677,8948),PAPER()#DETAIL,AT(,,7625,250)") {}

 private:
  // What a class break needs to know about the last printed account, once line_ already holds the
  // next one.
  struct PrintedLine {
    Group group;
    std::string class_digit;
  };

  void Init() override { SetMonthName(); }
  View Driver() override { return LogoDriver(); }
  void AfterCancel() override { Notify("CANCELAR", "", MessageBox::Icon::None); }

  Layout BuildLayout() override {
    const PerGroup<GroupForm> forms = Forms();
    for (const Group group : kGroups) bands_[group] = {forms[group], Columns::kPlain, line_, totals_[group]};
    return LayoutWith({.company = SetCompanyHeader(),
                       .title = "ESTADO DE RESULTADO MENSUAL",
                       .reference = "Ref - Vorb2:RptPyG",
                       .subtitles = {PeriodLine()},
                       .counts_pages = true});
  }

  // The total of the expenses comes after the whole group of other expenses, as on the page, where
  // it closes class 5.
  TextLine TextColumns() override {
    const auto whole = [this](Group group) {
      return bands_[group].text_before_total + bands_[group].text_of_total;
    };
    return whole(kIncome) + bands_[kExpenses].text_before_total + whole(kOtherExpenses) +
           bands_[kExpenses].text_of_total + whole(kCostOfSales) + whole(kProductionCost) +
           TextOf(closing_line_.rows.front());
  }

  void TakeRecord() override {
    if (const std::optional<Level> level = ReadChosenLevel()) BuildStatement(*level);
  }

  void BuildStatement(const Level& level) {
    const Sql rows = BalancesInTheStatement();
    // Counts accounts and not balance rows, since the loop below takes one step for each account.
    // Those that the level leaves out are counted too.
    ExpectRows(Count(Sql("SELECT COUNT(DISTINCT CUE.CUENTA) ?", rows), kMessageWithCode));
    const Sql sums(
        "SELECT CUE.CUENTA,CUE.NOMCUENTA,CUE.PYG,SUM(SAC.SALDOINICIAL),SUM(SAC.DEBITOS),SUM(SAC.CREDITOS) ?"
        " GROUP BY CUE.CUENTA,CUE.NOMCUENTA,CUE.PYG",
        rows);
    Balance sum;
    const Fields columns{cue.CUENTA, cue.NOMCUENTA, cue.PYG, sum.opening, sum.debits, sum.credits};
    for (Rows accounts = Select(sums, columns, kMessageWithCode); accounts.Next();) {
      ShowProgress(cue.NOMCUENTA);
      // Replaces the whole line, so no name or amount of the previous account remains.
      line_ = {.code = cue.CUENTA};
      // An account below the level is skipped before PrintAccount, so it neither opens a group nor
      // causes a class break.
      if (level.KeepsWhole(cue.CUENTA)) PrintAccount(*FindGroup(cue.PYG), sum.Closing());
    }
    // No further account follows the last class to cause a break, so its totals are printed here.
    PrintGroupTotals();
    PrintResult();
  }

  // The class break comes first, so that the totals of the class before print above this group's
  // heading. It reads line_.code, which the caller has already set.
  void PrintAccount(Group group, Amount balance) {
    CheckClassBreak(group);
    line_.name = cue.NOMCUENTA;
    line_.balance = balance;
    // The exchange returns the old flag, so this block runs once for each group. If 41 has -900
    // and 4135 has -600, the heading prints once and the total stays -900, not -1500.
    if (!std::exchange(started_[group], true)) {
      // The first account of a group is its shortest, which sums the others.
      totals_[group].actual = balance;
      Print(bands_[group].heading);
    }
    Print(bands_[group].LineOf(line_.code));
  }

  // Going from 5105 to 6135 changes the digit from 5 to 6 and prints the totals of class 5. Two
  // groups within one class cause no break. The totals must print before previous_ is replaced,
  // because they are chosen from it.
  void CheckClassBreak(Group group) {
    const std::string class_digit = Left(line_.code, 1);
    if (previous_ && previous_->class_digit != class_digit) PrintGroupTotals();
    previous_ = {group, class_digit};
  }

  // The expenses are left out of the first test because the second prints their total. If class 5
  // ends in other expenses, both totals print, theirs first; if it ends in expenses, only one
  // does. With no account printed, nothing happens.
  void PrintGroupTotals() {
    if (!previous_) return;
    if (previous_->group != kExpenses) Print(bands_[previous_->group].total);
    if (previous_->class_digit == kClassOfExpenses) Print(bands_[kExpenses].total);
  }

  // Credits count as negative, so income of -1000 and expenses of 700 give -300, a profit. A
  // result of zero prints no closing line.
  void PrintResult() {
    RESULTADO = SumOf(totals_).actual;
    if (RESULTADO.IsZero()) return;
    MENSAJE = RESULTADO.IsNegative() ? "Utilidad en el Ejercicio ..." : "Perdida en el Ejercicio ...";
    Print(closing_line_);
  }

  AccountLine line_;
  PerGroup<Totals> totals_;
  Amount RESULTADO;
  std::string MENSAJE;
  PerGroup<bool> started_{};
  std::optional<PrintedLine> previous_;

  PerGroup<GroupBands> bands_;
  Band closing_line_{
      Row{Caption(MENSAJE, Columns::kPlain.name), Show(RESULTADO, "n21.2", Columns::kPlain.column)}
          .GrandTotal()};
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_RptPYG() { income::DetailedStatement().Run(); }
