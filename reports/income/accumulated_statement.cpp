#include <algorithm>
#include <optional>
#include <string>

#include "classification/conditions.h"
#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/balance.h"
#include "frame/dimensions.h"
#include "frame/periods.h"
#include "frame/plain_number.h"
#include "frame/zero_lines.h"
#include "reports/income/budget.h"
#include "reports/income/group_engine.h"
#include "reports/income/procedures.h"

namespace talverin::income {
namespace {

const Listed kPlain{{.name = kAccumulatedStatementName,
                     .kind = Procedure::Kind::Report,
                     .title = "Informe de Resultado Acumulado",
                     .help = "Imprime el saldo de cada cuenta de resultados al final de un rango de períodos.",
                     .picker = kBalancePickerName}};

const Listed kComparative{
    {.name = kComparativeAccumulatedStatementName,
     .kind = Procedure::Kind::Report,
     .title = "Informe de Resultado Acumulado Comparativo",
     .help = "Imprime el saldo de cada cuenta de resultados al final de un rango de períodos, junto al "
             "presupuesto de todo el rango.",
     .picker = kBalancePickerName}};

PerGroup<GroupForm> PlainForms() {
  PerGroup<GroupForm> forms = UsualForms("n21.2B");
  forms[kCostOfSales].column_caption = forms[kCostOfSales].heading;
  GroupForm& production = forms[kProductionCost];
  production.heading = "Costo de Producción";
  production.total_caption = "Total Costo de Produccion ...";
  production.column = production.total = "n21.2";
  return forms;
}

PerGroup<GroupForm> ComparativeForms() {
  using enum Item;
  PerGroup<GroupForm> forms = PlainForms();
  AddBudgets(forms, "n(21)b");
  for (GroupForm& form : forms) {
    form.heading_items.clear();
    form.budget_in_text = "n015";
  }
  forms[kIncome].line_items = {Item::Balance, Item::Budget, Code, Name, Column};
  forms[kProductionCost].total_items = {BudgetTotal, TotalCaption, Total};
  forms[kProductionCost].budget_total = "n(21)";
  return forms;
}

Sql AccountRangeCondition() {
  Sql condition("SAC.COMPANIA = ? AND SAC.CUENTA = ? AND ?", glo.CIAUSR, cue.CUENTA,
                SummedPeriodRangeCondition("SAC", {glo.ANO, glo.MES}, {glo.ANO_FINAL, glo.MES_FINAL}));
  AppendClassificationFilter(condition);
  return condition;
}

// The rows of the account in hand over the range, the latest period first: the budget goes by that period's
// rows. SACLLAVE1 gives them backwards, with no sort. Books that sum the range themselves leave only the budget
// to read here, which needs no figures.
void BuildAccountPeriodQuery(bool for_budget_alone) {
  const Sql columns = for_budget_alone
                          ? Sql("SAC.CUENTA,?", DimensionColumns())
                          : Sql("SAC.SALDOINICIAL,SAC.DEBITOS,SAC.CREDITOS,?", BalanceKeyColumns());
  glo.SQL =
      Sql("SELECT SAC.ANO,SAC.MES,? FROM SAC WHERE ? ORDER BY SAC.ANO DESC,SAC.MES DESC,SAC.IDTERCERO DESC,"
          "SAC.ROWID DESC",
          columns, AccountRangeCondition());
}

// The company and the account are the statement's own, so the dimensions tell its balance keys apart.
Sql AccountClosingQuery(const RangeClosing& closing) {
  const Sql year = YearOfSummedRows("SAC", {glo.ANO, glo.MES}, {glo.ANO_FINAL, glo.MES_FINAL});
  return Sql("SELECT ?", closing.OfAccount(year, AccountRangeCondition()));
}

// Each account's balance at the end of the range.
class AccumulatedStatement : public GroupEngine {
 public:
  using GroupEngine::GroupEngine;

 protected:
  Layout LayoutWithRange(PageHeader header) {
    header.company = SetCompanyHeader();
    const Span first{header.width / 2 - 1000, 1400}, last = first.Next(1400), prompt = first.Previous(700);
    const auto text = [](std::vector<Source> pieces, Span span) {
      return Show(Phrase(std::move(pieces)), "s", span).Centered().Size(9);
    };
    header.period_table = {{Caption("Desde", first).Centered(), Caption("Hasta", last).Centered()},
                           {Caption("Periodos :", prompt).Right(), text({glo.ANO, " ", glo.MES}, first),
                            text({glo.ANO_FINAL, " ", glo.MES_FINAL}, last)},
                           {Caption("Fecha :", prompt).Right(), text({glo.DESCRIMES, " de ", glo.ANO}, first),
                            text({DESCRIMESFIN, " de ", glo.ANO_FINAL}, last)}};
    return LayoutWith(std::move(header));
  }

  Row ResultRow(const Columns& at) {
    return {Caption(loc.MENSAJE, at.name), Show(loc.result.actual, "N21.2b", at.column)};
  }

  virtual bool HasBudget() const { return false; }

  /// What a row of the account's last period in the range adds to the budget.
  virtual Amount BudgetOf(const SAC& /*row*/) { return {}; }

  /// No other row of the account in hand can add to its budget.
  virtual bool BudgetSpent() const { return true; }

 private:
  void Init() override {
    GroupEngine::Init();
    SetMonthName(glo.MES_FINAL, DESCRIMESFIN);
    range_closing_ = RangeClosing::Offered();
  }

  void PrintGroupAccounts(Group group) override {
    AccountLine& line = loc.lines[group];
    if (group == kIncome) line.code = cue.CUENTA;
    if (group != kIncome) ShowItem(cue.NOMCUENTA);
    if (!SumRange(line)) return;
    if (IsClassAccount(line.code)) loc.totals[group].actual = line.balance;
    loc.totals[group].budget += line.budget;
    if (!ClosesAtNil(line.balance)) Print(bands_[group].LineOf(line.code));
  }

  // A key that did not move in the last months has no row there, so the balance is the range's. Books that sum
  // the range themselves hand over only the rows that the budget reads.
  bool SumRange(AccountLine& line) {
    BuildAccountPeriodQuery(range_closing_.has_value());
    Amount closing, budget;
    if (range_closing_) {
      double rows = 0;
      SelectOne(AccountClosingQuery(*range_closing_), {closing, rows}, kStopWithCode);
      if (rows == 0) return false;
      if (HasBudget()) ReadRows(budget, nullptr);
    } else {
      RangeSum range;
      if (!ReadRows(budget, &range)) return false;
      closing = range.total().Closing();
    }
    line = {.code = cue.CUENTA, .name = line.name, .balance = closing, .budget = budget};
    return true;
  }

  // Without `range`, reading stops after the last period's rows, or once the budget can gain nothing more.
  // False when the account has none in the range.
  bool ReadRows(Amount& budget, RangeSum* range) {
    std::optional<std::string> last_period;
    for (Rows rows = SelectColumns(glo.SQL, kStopWithCode); rows.Next();) {
      const std::string period = sac.ANO + sac.MES;
      if (!last_period) last_period = period;
      if (period != last_period && !range) break;
      if (period == last_period) budget += BudgetOf(sac);
      if (range) range->Add(sac);
      if (!range && BudgetSpent()) break;
    }
    return last_period.has_value();
  }

  void SkipAccount(Group group) override { loc.lines[group].balance = {}; }

  Amount SettleTotal(Group group) const override {
    const Amount total = loc.totals[group].actual;
    return group == kIncome || group == kExpenses ? total : std::max(total, Amount());
  }

  std::string DESCRIMESFIN;
  std::optional<RangeClosing> range_closing_;
};

class PlainStatement : public AccumulatedStatement {
 public:
  PlainStatement()
      : AccumulatedStatement(kPlain.name(), "#REPORT,AT(313,1719,7677,8333),PAPER()#DETAIL,AT(,,,198)") {}

 private:
  Layout BuildLayout() override {
    LayOutGroups(PlainForms(), Columns::kPlain, ResultRow(Columns::kPlain));
    return LayoutWithRange({.title = "ESTADO DE RESULTADO ACUMULADO", .reference = "Ref - Vorb2:RptPyGacum"});
  }

  TextLine TextColumns() override {
    return TextOfGroups() + TextLine{PlainNumber(loc.result.actual), loc.MENSAJE};
  }
};

class BudgetedStatement : public AccumulatedStatement {
 public:
  BudgetedStatement()
      : AccumulatedStatement(kComparative.name(),
                             "#REPORT,AT(313,1740,9688,6490),PAPER(PAPER:LETTER)#DETAIL,AT(,,,198)") {}

 private:
  Layout BuildLayout() override {
    const Columns& at = Columns::kComparative;
    Row result = ResultRow(at);
    result.cells.push_back(Show(loc.result.budget, "n(21)b", at.budget));
    LayOutGroups(ComparativeForms(), at, result);
    return LayoutWithRange(
        {.title = "ESTADO DE RESULTADO ACUMULADO COMPARATIVO",
         .reference = "Ref - Vorb2:RptPyGacumc",
         .captions = {{Caption("Cuenta", at.code), Caption("Saldos Cuentas", at.balance).Right(),
                       Caption("Valor", at.column).Right(), Caption("Presupuesto", at.budget).Right()}},
         .width = at.page_width});
  }

  TextLine TextColumns() override {
    return TextOfGroups() +
           TextLine{PlainNumber(loc.result.actual), Formatted(loc.result.budget, "n015"), loc.MENSAJE};
  }

  bool HasBudget() const override { return true; }

  Amount BudgetOf(const SAC& row) override { return budget_.FetchBudgetAmount(row).uncounted; }

  bool BudgetSpent() const override { return budget_.Spent(cue.CUENTA); }

  Budget budget_ = Budget::OfRange();
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_RptPYGacum() { income::PlainStatement().Run(); }

void talverin::Vorb2_RptPYGacumc() { income::BudgetedStatement().Run(); }
