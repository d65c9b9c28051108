/*
 * Prints an income statement from the month's balance rows, with posting accounts in one column
 * and "Suma" accounts in the other. The base engine picks the accounts; for each one
 * PrintGroupAccounts prints its rows and feeds sums_, from which SettleTotal draws the group's
 * total once the walk of that group is over. Values are taken by nature, so ComputeResult replaces
 * the debit-positive version of the base and a profit comes out positive.
 */
#include <algorithm>

#include "frame/accounts.h"
#include "frame/period_rows.h"
#include "frame/plain_number.h"
#include "platform/runtime/text.h"
#include "reports/income/group_engine.h"
#include "reports/income/procedures.h"

namespace talverin::income {
namespace {

const Listed kReport{{.name = "Vorb2:RptPYG_COPY",
                      .kind = Procedure::Kind::Report,
                      .title = "Estado de Resultado por Naturaleza",
                      .help = "Imprime cada saldo del mes según la naturaleza de su cuenta, con las cuentas de "
                              "suma y las de detalle en columnas separadas.",
                      .family = family::kIncome,
                      .globals = {{"Año :", "GLO:ANO"}, {"Mes :", "GLO:MES"}, {"Nivel :", "GLO:NVL"}}}};

PerGroup<GroupForm> Forms() {
  PerGroup<GroupForm> forms = UsualForms("n(21.2)B");
  for (const Group group : kGroups) {
    forms[group].heading = NamesOf(group).keyed_heading;
    forms[group].total_caption = NamesOf(group).keyed_total;
  }
  forms[kProductionCost].column = forms[kProductionCost].total = "n(21.2)";
  return forms;
}

// Every balance row of the month, valued by its account's nature.
class KeyedStatement : public GroupEngine {
 public:
  KeyedStatement() : GroupEngine(kReport.name(), "#REPORT,AT(313,1552,7677,8500),PAPER()#DETAIL,AT(,,,198)") {
    progress_window_.title = "Generando Reporte ...";
    progress_window_.cancel.text = "Cancel";
  }

 private:
  // What a group's total is chosen from: the sum of its posting rows and the largest amount of a
  // summary account.
  struct Sums {
    Amount postings, greatest_summary;
  };

  Layout BuildLayout() override {
    const Columns& at = Columns::kPlain;
    LayOutGroups(Forms(), at, {Caption(loc.MENSAJE, at.name), Show(loc.result.actual, "N(21.2)b", at.column)});
    return LayoutWith({.company = SetCompanyHeader(),
                       .title = "ESTADO DE RESULTADO",
                       .reference = "Ref - Vorb2:RptPyG",
                       .subtitles = {PeriodLine()}});
  }

  TextLine TextColumns() override {
    return TextOfGroups() + TextLine{PlainNumber(loc.result.actual), loc.MENSAJE};
  }

  void PrintGroupAccounts(Group group) override {
    AccountLine& line = loc.lines[group];
    Sums& sums = sums_[group];
    Amount whole_account;
    for (const SAC& row : Select<SAC>(Sql("SELECT * ?", AccountRowsOfMonth(cue.CUENTA)))) {
      const Amount value = ValueByNature(BalanceOf(row), cue, group);
      line.code = row.CUENTA;
      // The column that the account does not qualify for gets zero, which lets the sums below add
      // both without a test.
      line.column = IsPostingAccount(cue) ? value : Amount();
      line.balance = SameText(cue.TIPO, "Suma") ? value : Amount();
      sums.postings += line.column;
      whole_account += line.balance;
      if (!IsClassAccount(cue.CUENTA)) sums.greatest_summary = std::max(sums.greatest_summary, line.balance);
      Print(bands_[group].line);
    }
    // A class stands for its whole group, which no single one of its rows does.
    if (IsClassAccount(cue.CUENTA)) sums.greatest_summary = std::max(sums.greatest_summary, whole_account);
  }

  // Postings and summaries state the same money, so the larger is taken and they are not added. If
  // the level cuts off the posting accounts, postings stay at 0 and a class with rows of 600 and
  // 300 still gives 900.
  Amount SettleTotal(Group group) const override {
    return std::max(sums_[group].postings, sums_[group].greatest_summary);
  }

  void ComputeResult() override {
    loc.result = IncomeLessTheRest(loc.totals);
    loc.MENSAJE = ProfitCaption(loc.result.actual);
  }

  PerGroup<Sums> sums_;
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_RptPYG_COPY() { income::KeyedStatement().Run(); }
