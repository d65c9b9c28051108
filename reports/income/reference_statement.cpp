/*
 * Prints a line for each balance row that passes ValidateRecord, with running totals at every
 * break, in a plain form or one with a budget. ValidateRecord reads the account into cue, and
 * TakeRecord relies on that: it values the row, adds it to the group's total and recomputes the
 * result before printing. The line, like the footer, is composed once over the fields of loc, so
 * those fields must be filled before Print. A Form holds what sets the two reports apart.
 */
#include "classification/break_builder.h"
#include "classification/conditions.h"
#include "frame/accounts.h"
#include "frame/period_rows.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "platform/runtime/text.h"
#include "reports/income/budget.h"
#include "reports/income/groups.h"
#include "reports/income/procedures.h"

namespace talverin::income {
namespace {

// An empty budget means more than a missing column: the statement then neither looks up budget
// amounts nor adds them to the totals.
struct Form {
  const char *procedure, *title, *frame_line;
  int page_width;
  Span name, value;
  std::optional<Span> budget;
};

constexpr Span kCode{0, 900};
constexpr int kClassWidth = 1400;

constexpr Form kPlainForm{
    .procedure = kReferenceStatementName,
    .title = "ESTADO DE RESULTADO POR REFERENCIA",
    .frame_line = "#REPORT,AT(313,1313,7677,8542),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(-177,,7844,208)",
    .page_width = kPortraitWidth,
    .name = kCode.Next(3600),
    .value = {kPortraitWidth - 1500, 1500}};

// The value column ends 1760 short of the right edge (3460 - 1700), and the budget starts 1700
// short of it and runs to the edge, which leaves a gap of 60 between them.
constexpr Form kComparativeForm{
    .procedure = kComparativeReferenceStatementName,
    .title = "ESTADO DE RESULTADO POR REFERENCIA COMPARATIVO",
    .frame_line = "#REPORT,AT(313,1292,9677,6698),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,10,9844,208)",
    .page_width = kLandscapeWidth,
    .name = kCode.Next(4200),
    .value = {kLandscapeWidth - 3460, 1700},
    .budget = Span{kLandscapeWidth - 1700, 1700}};

const Listed kPlain{{.name = kPlainForm.procedure,
                     .kind = Procedure::Kind::Report,
                     .title = "Estado de Resultado por Referencia",
                     .help = "Imprime cada saldo del mes de las cuentas de resultados que llevan índices. Los "
                             "totales de cada grupo acumulan los de los grupos anteriores.",
                     .picker = kReferencePickerName}};

const Listed kComparative{{.name = kComparativeForm.procedure,
                           .kind = Procedure::Kind::Report,
                           .title = "Estado de Resultado por Referencia Comparativo",
                           .help = "Imprime el estado de resultado por referencia, con el presupuesto del mes "
                                   "junto a cada saldo y a cada total.",
                           .picker = kReferencePickerName}};

// A line for each balance row of the posting accounts that carry references, and running totals at each break.
class ReferenceStatement : public ReportProcedure {
 public:
  // Keeps a reference to the form, so the form has to outlive the statement; the two used here are
  // constants of the file.
  explicit ReferenceStatement(const Form& form)
      : ReportProcedure(form.procedure, form.frame_line), form_(form) {}

 private:
  struct Values {
    std::string NOMCUENTA, CLASE;
    Amount VALOR, VALORP;
    PerGroup<Totals> totals;
    Totals result;
    std::string MENSAJE;
  };

  Span ClassColumn() const { return form_.name.Next(kClassWidth); }

  // Leaves the row as it is in the plain form, so that captions, lines and totals can be written
  // once for both.
  Row WithBudget(Row row, Source budget, Picture picture) const {
    if (form_.budget) row.cells.push_back(Show(std::move(budget), picture, *form_.budget).Right());
    return row;
  }

  Layout BuildLayout() override {
    const Row captions{Caption("CUENTA", kCode), Caption("NOMBRE", form_.name), Caption("CLASE", ClassColumn()),
                       Caption("VALOR", form_.value).Right()};
    Layout layout = LayoutWith({.company = SetCompanyHeader(),
                                .title = form_.title,
                                .reference = Reference(),
                                .subtitles = {PeriodLine(), MonthLine()},
                                .captions = {WithBudget(captions, "PRESUPUESTO", "s").Bold()},
                                .width = form_.page_width});
    layout.breaks = {{.key = glo.RPMTO, .heading = BreakHeading(form_.page_width), .footer = Footer()}};
    return layout;
  }

  Band Line() {
    return {WithBudget({Show(sac.CUENTA, "s16", kCode), Show(loc.NOMCUENTA, "s45", form_.name),
                        Show(loc.CLASE, "s40", ClassColumn()), Show(loc.VALOR, "n(21.2)", form_.value)},
                       loc.VALORP, "n(21.2)")};
  }

  // The cells refer to loc.totals, and nothing here resets those at a break: after groups of 100
  // and 50 the second footer shows 150.
  Band Footer() {
    const auto total_row = [this](Source caption, Totals& totals, Picture picture) {
      return WithBudget({Show(std::move(caption), "s", form_.name), Show(totals.actual, picture, form_.value)},
                        totals.budget, "n(21.2)b");
    };
    Band footer{Row{Caption("TOTALES  POR", kCode), Caption(glo.RPMTO, form_.name)}.Total()};
    for (const Group group : kGroups) {
      footer.rows.push_back(total_row(NamesOf(group).reference_total, loc.totals[group], "n(21.2)"));
    }
    footer.rows.push_back(total_row(loc.MENSAJE, loc.result, "n(21.2)b").Bold().RuleBelow());
    return std::move(footer).PageAfter(glo.SALTO);
  }

  // The text puts the class last, after the amounts, whereas the page has it before them.
  TextLine TextColumns() override {
    TextLine text{sac.CUENTA, Formatted(loc.NOMCUENTA, "s45"), loc.VALOR};
    if (form_.budget) text.emplace_back(loc.VALORP);
    return text + TextLine{loc.CLASE};
  }

  void Init() override { SetMonthName(); }

  // Whatever range the filter admits, only its first period is reported, and that much an index can find. The
  // classification is repeated for a caller that chose one but composed no filter.
  View Driver() override {
    Filter month = PeriodFilter();
    AppendClassificationFilter(month);
    return View(sac).Where(month).Where(glo.FILTRADO).OrderBy(glo.ORDEN);
  }

  // Reads the account first, since the tests below look at cue. The break expression is rebuilt
  // before the last tests, so even a row they turn down has gone through it. Requiring a known
  // group here is what lets TakeRecord dereference FindGroup without a check.
  bool ValidateRecord() override {
    ReadAccount(sac.CUENTA);
    if (SameText(cue.PYG, "NO")) return false;
    VORB2_DISRMPTOPYG();
    return cue.INDICES == 1 && IsPostingAccount(cue) && FindGroup(cue.PYG);
  }

  void TakeRecord() override {
    const Group group = *FindGroup(cue.PYG);
    loc.NOMCUENTA = cue.NOMCUENTA;
    loc.CLASE = NamesOf(group).reference_class;
    PostReferenceLine(group);
    // Recomputed for each record, so that a footer finds the result current whenever a break
    // falls.
    ComputeReferenceResult();
    Print(line_);
  }

  void PostReferenceLine(Group group) {
    loc.VALOR = ValueByNature(BalanceOf(sac), cue, group);
    loc.totals[group].actual += loc.VALOR;
    if (!form_.budget) return;
    // The line shows match.amount but the total adds match.uncounted: a row with 500 and 0 would
    // print 500 and leave the total unchanged.
    const BudgetMatch match = budget_.FetchBudgetAmount(sac);
    loc.VALORP = match.amount;
    loc.totals[group].budget += match.uncounted;
  }

  void ComputeReferenceResult() {
    loc.result = IncomeLessTheRest(loc.totals);
    loc.MENSAJE = ProfitCaption(loc.result.actual);
  }

  const Form& form_;
  Values loc;
  Budget budget_ = Budget::OfMonth();
  // Has to stay below form_ and loc, which Line() uses, since members are initialised in the order
  // in which they are declared.
  Band line_ = Line();
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_RptPyGRefMES() { income::ReferenceStatement(income::kPlainForm).Run(); }

void talverin::Vorb2_RptPyGRefMESc() { income::ReferenceStatement(income::kComparativeForm).Run(); }
