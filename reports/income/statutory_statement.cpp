/*
 * Prints one month's income statement as fifteen fixed lines, from operating income down to the
 * result after tax and reserve. The driver view yields a single row that merely sets TakeRecord
 * going; TakeRecord then has BuildStatement fill loc from sums over account codes, and Lines
 * composes the rows from it. The printed page and the text columns both go through Lines, so a
 * change there reaches the two.
 */
#include "classification/conditions.h"
#include "classification/picker.h"
#include "frame/accounts.h"
#include "frame/periods.h"
#include "frame/skeletons/report_procedure.h"
#include "platform/data/fetch.h"
#include "reports/income/cells.h"
#include "reports/income/groups.h"
#include "reports/income/procedures.h"
#include "reports/income/summary_captions.h"

namespace talverin::income {
namespace {

// Percentages, not fractions. The reserve is taken from what the tax leaves, not from the result
// before it.
constexpr double kIncomeTaxRate = 35, kLegalReserveRate = 10;

constexpr Span kLabel{1800, 4500};
constexpr Span kAmount = kLabel.Next(2000);
constexpr int kSpaceBetweenLines = 60;

const Listed kReport{{.name = kStatutoryStatementName,
                      .kind = Procedure::Kind::Report,
                      .title = "Estado de Resultado con Impuesto y Reserva",
                      .help =
                          "Imprime el resultado del mes en quince renglones, desde los ingresos operacionales "
                          "hasta el impuesto de renta y la reserva obligatoria.",
                      .picker = kBalancePickerName}};

Cell Label(Source text) { return Show(std::move(text), "s", kLabel).Size(10); }

Cell Figure(Source amount, Picture picture = "n(21.2)") {
  return Show(std::move(amount), picture, kAmount).Size(10);
}

// Fifteen fixed lines, from the operating income to what is left after the tax and the reserve.
class StatutoryStatement : public ReportProcedure {
 public:
  StatutoryStatement()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(313,1354,9688,6833),PAPER(PAPER:LETTER)#DETAIL,AT(,,,260)") {
    progress_window_.cancel.text = "Cancel";
  }

 private:
  struct Values {
    Amount INGRESO, VENTAS, SALDOINGRESO, COSTOSER, UTIL_PER;
    Amount GASTO, GASTOSVENTAS, SALDOGASTO, OTROINGRESO, OTROEGRESO, UTILPERIMP;
    Amount DERENTA, UTILPERLI, RESERVA, RESULTADO;
    std::string MENSAJE;
  };

  void Init() override { SetMonthName(); }

  // One row that is there whatever period and level were typed: the company's, or else its first account's.
  View Driver() override {
    // TakeRecord reads nothing from the row, so it does not matter which of the two tables
    // supplies it.
    if (Read(epr, {glo.CIAUSR})) return View(epr).Where(Filter("EPR:COMPANIA = ?", glo.CIAUSR));
    std::string account;
    SelectOne(Sql("SELECT CUE.CUENTA FROM CUE WHERE CUE.COMPANIA = ? LIMIT 1", glo.CIAUSR), {account},
              kStopWithCode);
    return View(cue).Where(Filter("CUE:COMPANIA = ? AND CUE:CUENTA = ?", glo.CIAUSR, account));
  }

  Layout BuildLayout() override {
    return LayoutWith({.company = SetCompanyHeader(),
                       .title = "ESTADO DE RESULTADO COMPARATIVO",
                       .reference = "Ref - Vorb2:RptPyGc",
                       .subtitles = {PeriodLine()},
                       .width = kLandscapeWidth});
  }

  // Some rows name the figure before its label. TakeRecord has LeftToRight arrange the cells for
  // the page, but TextColumns hands the rows to TextOf as they stand, so swapping two cells here
  // can alter the text.
  std::vector<Row> Lines() {
    return {
        Row{Label(kOperatingIncome), Figure(loc.INGRESO)}.RuleAbove(),
        Row{Label(kSalesReturns), Figure(loc.VENTAS)},
        Row{Label(kNetOperatingIncome), Figure(loc.SALDOINGRESO, "n(21.2)B")}.Total(),
        Row{Figure(loc.COSTOSER), Label(kCostOfServices)},
        Row{Figure(loc.UTIL_PER), Label(kGrossResult)}.Total(),
        Row{Label(kOperatingExpenses), Figure(loc.GASTO, "n(21.2)B")},
        Row{Label(kSalesExpenses), Figure(loc.GASTOSVENTAS)},
        Row{Label("Utilidad o Perdida Operacional"), Figure(loc.SALDOGASTO, "n(21.2)B")}.Total(),
        Row{Label(kOtherIncome), Figure(loc.OTROINGRESO)},
        Row{Figure(loc.OTROEGRESO), Label(kOtherOutgoings)},
        Row{Figure(loc.UTILPERIMP), Label("Utilidad o Perdida antes de Impuestos")}.Total(),
        Row{Label(kIncomeTax), Figure(loc.DERENTA), Figure(NoAmount(), "n(21.2)B")},
        Row{Label("Utilidad o Perdida Liquida"), Figure(loc.UTILPERLI)}.Total(),
        Row{Label(kLegalReserve), Figure(loc.RESERVA)},
        Row{Figure(loc.RESULTADO), Label(loc.MENSAJE)}.GrandTotal(),
    };
  }

  TextLine TextColumns() override {
    TextLine text;
    for (const Row& line : Lines()) text = text + TextOf(line);
    return text;
  }

  // The amounts have to be computed first, since Lines takes them and the last caption from loc.
  void TakeRecord() override {
    BuildStatement();
    for (const Row& line : Lines()) Print({LeftToRight(line).SpaceAbove(kSpaceBetweenLines)});
  }

  // Each step starts from the one before, so the order matters. Sales of 1000 less returns of 100
  // give 900; service costs of 300 leave 600; expenses of 150 and 50 leave 400; other income of
  // 120 and outgoings of 20 make 500. The tax is then 175, which leaves 325, and the reserve 32.5,
  // which leaves 292.5.
  void BuildStatement() {
    // One sum serves two lines: the credits of the accounts under 41 are the income, and their
    // debits the returns.
    const Balance sales = SumStatementLine(kIncome, "CR", "41%");
    loc.INGRESO = sales.credits;
    loc.VENTAS = sales.debits;
    loc.SALDOINGRESO = loc.INGRESO - loc.VENTAS;
    loc.COSTOSER = SumStatementLine(kProductionCost, "DB", "7%").Closing();
    loc.UTIL_PER = loc.SALDOINGRESO - loc.COSTOSER;
    loc.GASTO = SumStatementLine(kExpenses, "DB", "51%").Closing();
    loc.GASTOSVENTAS = SumStatementLine(kExpenses, "DB", "52%").Closing();
    loc.SALDOGASTO = loc.UTIL_PER - loc.GASTO - loc.GASTOSVENTAS;
    // Closing is debit-positive, so credit accounts normally close below zero: -120 becomes an
    // income of 120.
    loc.OTROINGRESO = -SumStatementLine(kIncome, "CR", "42%").Closing();
    loc.OTROEGRESO = SumStatementLine(kExpenses, "DB", "53%").Closing();
    loc.UTILPERIMP = loc.SALDOGASTO + loc.OTROINGRESO - loc.OTROEGRESO;
    loc.DERENTA = loc.UTILPERIMP.Percent(kIncomeTaxRate);
    loc.UTILPERLI = loc.UTILPERIMP - loc.DERENTA;
    loc.RESERVA = loc.UTILPERLI.Percent(kLegalReserveRate);
    loc.RESULTADO = loc.UTILPERLI - loc.RESERVA;
    loc.MENSAJE = ProfitCaption(loc.RESULTADO);
  }

  // Adds up the month's classified rows of the posting accounts that match the group, the nature
  // and the code pattern together; "41%" stands for all codes that begin with 41. An account of
  // the opposite nature is left out, not subtracted, and with no match the sum stays as it was
  // created.
  Balance SumStatementLine(Group group, const char* nature, const char* pattern) {
    const Sql accounts(
        "SELECT * FROM CUE WHERE CUE.COMPANIA = ? AND CUE.PYG = ? AND CUE.NATURALEZA = ? AND CUE.CUENTA LIKE ?",
        glo.CIAUSR, NamesOf(group).code, nature, pattern);
    Balance sum;
    for (const CUE& account : Select<CUE>(accounts, kStopWithCode)) {
      // A summary account would count the amounts of those below it once more.
      if (!IsPostingAccount(account)) continue;
      ShowItem(account.NOMCUENTA);
      sum += SumBalances(ClassifiedRowsOfMonth(account.CUENTA), kStopWithCode);
    }
    return sum;
  }

  Values loc;
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_RptPYGRc() { income::StatutoryStatement().Run(); }
