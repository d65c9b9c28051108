/*
 * Prints a one-month income statement from three balance queries: account 41 for income, 51 and 52
 * for expenses. TakeRecord calls BuildStatement, which runs the queries through Inquire, derives
 * the expense total and the result, and leaves them all in loc; the printed lines and the text
 * columns both take their amounts from there. Along the way the user sees the SQL, the answer to
 * each query and a closing message with the totals. Company, year and month come from glo and must
 * be set before the run.
 */
#include "frame/periods.h"
#include "frame/plain_number.h"
#include "frame/skeletons/report_procedure.h"
#include "platform/runtime/text.h"
#include "reports/income/cells.h"
#include "reports/income/groups.h"
#include "reports/income/procedures.h"
#include "reports/income/summary_captions.h"

namespace talverin::income {
namespace {

constexpr Span kCode{600, 500};
// The label and the amount are placed from the span before them, so a change to kCode moves both.
constexpr Span kLabel = kCode.Next(4000);
constexpr Span kAmount = kLabel.Next(1900);
constexpr int kSpaceBetweenLines = 80;

// This caption stays outside the shared header, which is for wording that both summarised
// statements use.
constexpr const char* kAdministrativeExpenses = "Gastos Operacionales Administración";

const Listed kReport{{.name = kSummaryStatementName,
                      .kind = Procedure::Kind::Report,
                      .title = "Estado de Resultado Resumido",
                      .help = "Imprime los ingresos y los gastos operacionales del mes (cuentas 41, 51 y 52). "
                              "Muestra cada consulta y su resultado antes de continuar."}};

// The month's movement of one two-digit account. The user sees each of these texts, blanks and all.
struct Inquiry {
  Group group;
  const char* account;
  // These two are SQL, not values: select opens the statement, and closing must hold the
  // parenthesis that ends the IN subquery.
  const char *select, *closing;
  const char *message_before, *progress_text, *message_after;
};

constexpr Inquiry kIncomeInquiry{
    kIncome, "41", "SELECT  ", ") ", "Ingresos Operacionales ", kOperatingIncome, "LOC:INGRESO = "};
// The message texts say "Administrativos" and carry no accent, unlike kAdministrativeExpenses, so
// that constant can't stand in for them.
constexpr Inquiry kAdministrationInquiry{kExpenses,
                                         "51",
                                         "SELECT ",
                                         " )",
                                         "Gastos Operacionales  Administrativos",
                                         "Gastos Operacionales Administrativos",
                                         "LOC:GASTO = "};
constexpr Inquiry kSalesInquiry{
    kExpenses, "52", "SELECT ", " )", "Gastos Operacionales de Ventas ", kSalesExpenses, "loc:gastosVentas = "};

Sql StatementOf(const Inquiry& inquiry) {
  return Sql(
      "?SUM(DEBITOS) - SUM(CREDITOS) FROM SAC WHERE SAC.COMPANIA = ? AND SAC.ANO = ? AND SAC.MES = ?"
      " AND SAC.CUENTA IN(SELECT CUE.CUENTA FROM CUE WHERE CUE.PYG = ? AND CUE.CUENTA = ??",
      Sql::Trusted(inquiry.select), Clip(glo.CIAUSR), Clip(glo.ANO), Clip(glo.MES), NamesOf(inquiry.group).code,
      inquiry.account, Sql::Trusted(inquiry.closing));
}

void Tell(std::string text) { Notify(std::move(text), "", MessageBox::Icon::None); }

Row Line(const char* account, const char* label, Amount& amount, Picture picture = "n21.2") {
  return Row{Show(account, "s16", kCode).Size(10), Show(label, "s", kLabel).Size(10),
             Show(amount, picture, kAmount).Size(10)}
      .SpaceAbove(kSpaceBetweenLines);
}

// The operating income of the month, less its operating expenses.
class SummaryStatement : public ReportProcedure {
 public:
  SummaryStatement()
      : ReportProcedure(kReport.name(), "#REPORT,AT(313,1552,7677,8500),PAPER()#DETAIL,AT(,,,417)") {}

 private:
  struct Values {
    Amount INGRESO, GASTO, GASTOSVENTAS, GASTOSOPERAC, UTIL_PER;
  };

  void Init() override { SetMonthName(); }
  View Driver() override { return LogoDriver(); }

  Layout BuildLayout() override {
    return LayoutWith({.company = SetCompanyHeader(),
                       .title = "ESTADO DE RESULTADO",
                       .reference = Reference(),
                       .subtitles = {PeriodLine()}});
  }

  // The file has room for every line of the statutory statement, though most stay empty.
  TextLine TextColumns() override {
    // Captions, amounts and blanks follow no single pattern: operating income is caption, amount,
    // account, whereas the gross result is amount, caption. Adding or removing an entry shifts the
    // position of those after it.
    const Source none = NoAmount();
    // clang-format off
    return {kOperatingIncome, loc.INGRESO, kIncomeInquiry.account,
            "", kSalesReturns, none,
            kNetOperatingIncome, none,
            "", none, kCostOfServices,
            loc.UTIL_PER, kGrossResult,
            kAdministrativeExpenses, loc.GASTO, kAdministrationInquiry.account,
            kSalesExpenses, loc.GASTOSVENTAS, kSalesInquiry.account,
            "", none,
            kOtherIncome, none, "",
            "", none, kOtherOutgoings,
            none, "",
            kIncomeTax, none, none,
            "", none,
            kLegalReserve, none,
            none, "",
            loc.GASTOSOPERAC, kOperatingExpenses};
    // clang-format on
  }

  void TakeRecord() override {
    // The amounts must be in loc before the lines are printed. The expense total is printed above
    // the two accounts that it sums, while BuildStatement can only work it out after both.
    BuildStatement();
    Print({Line(kIncomeInquiry.account, kOperatingIncome, loc.INGRESO).Total(),
           Line("", kOperatingExpenses, loc.GASTOSOPERAC).Bold(),
           Line(kAdministrationInquiry.account, kAdministrativeExpenses, loc.GASTO, "n21.2B"),
           Line(kSalesInquiry.account, kSalesExpenses, loc.GASTOSVENTAS),
           Line("", kGrossResult, loc.UTIL_PER).GrandTotal()});
  }

  void BuildStatement() {
    loc.INGRESO = Inquire(kIncomeInquiry);
    loc.GASTO = Inquire(kAdministrationInquiry);
    loc.GASTOSVENTAS = Inquire(kSalesInquiry);
    // Income normally comes back negative, because the queries subtract credits from debits, so
    // the totals work on absolute values. With INGRESO = -1000, GASTO = 300 and GASTOSVENTAS =
    // 200, the expenses are 500 and the result is 1000 - 500 = 500. INGRESO itself keeps its sign
    // in the message and on the printed line.
    loc.GASTOSOPERAC = Abs(loc.GASTO) + Abs(loc.GASTOSVENTAS);
    loc.UTIL_PER = Abs(loc.INGRESO) - loc.GASTOSOPERAC;
    Tell("loc:util_per = " + PlainText(loc.UTIL_PER) + " LOC:INGRESO = " + PlainText(loc.INGRESO) +
         " loc:GastosOperac = " + PlainText(loc.GASTOSOPERAC));
  }

  Amount Inquire(const Inquiry& inquiry) {
    const Sql statement = StatementOf(inquiry);
    // The clipboard is overwritten by each inquiry, so after the run it holds the statement for
    // account 52.
    screen().SetClipboard(statement.text());
    Tell(inquiry.message_before + statement.text());
    Amount movement;
    // When SelectOne returns false, only the progress text is skipped: the result message still
    // appears, and movement is returned as it stands.
    if (SelectOne(statement, {movement}, kMessageWithCode)) ShowItem(inquiry.progress_text);
    Tell(inquiry.message_after + PlainText(movement));
    return movement;
  }

  // Shared by BuildStatement, TakeRecord and TextColumns; it lives as long as the one report
  // object that Vorb2_RptPYGR creates for a run.
  Values loc;
};

}  // namespace
}  // namespace talverin::income

void talverin::Vorb2_RptPYGR() { income::SummaryStatement().Run(); }
