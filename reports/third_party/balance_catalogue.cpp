/*
 * Prints a catalogue of third-party balances from the statement held in glo.SQL.
 * PrintBalanceCatalogue walks its rows, loads the account and the third party into the shared
 * records, puts the figures in balance_ and refreshes the classification break before it sends a
 * band. The bands are members built once over those records and balance_, so a row's values must
 * be in place before Print. The month line also feeds two tallies, which the third party's footer
 * shows and its break resets.
 */
#include <utility>

#include "classification/break_builder.h"
#include "frame/accounts.h"
#include "frame/movements.h"
#include "frame/skeletons/report_procedure.h"
#include "frame/twin_rows.h"
#include "frame/zero_lines.h"
#include "platform/data/fetch.h"
#include "platform/runtime/text.h"
#include "reports/third_party/columns.h"
#include "reports/third_party/procedures.h"

namespace talverin::third_party {
namespace {

const Listed kReport{
    {.name = kBalanceCatalogueName,
     .kind = Procedure::Kind::Report,
     .title = "Saldos por Terceros",
     .help = "Imprime los saldos que tienen tercero, mes por mes, con los totales de cada tercero.",
     .picker = kBalanceCatalogueWindowName,
     .prepared_by = kBalanceCatalogueWindowName}};

constexpr Span kWholeLine{0, kPortraitWidth};
// Laid out from right to left: the month ends where the opening balance starts, the year ends
// where the month starts, and the label gets what remains.
constexpr Span kMonth = kAmounts.opening.Previous(300);
constexpr Span kYear = kMonth.Previous(300);
constexpr Span kLabel = kWholeLine.UpTo(kYear).Indented(100);

constexpr Span kVoucher{100, 660};
constexpr Span kDate = kVoucher.Next(480);
constexpr Span kDocument = kDate.Next(520);
constexpr Span kReference = kDocument.Next(560);
// Next(0) opens a column with no width where the reference ends, and UpTo stretches it to the
// debits, so the detail takes the room that the columns before it leave.
constexpr Span kDetail = kReference.Next(0).UpTo(kAmounts.debits);

constexpr const char* kAccount = "Cuenta :";
constexpr const char* kTotals = "TOTALES :";
constexpr const char* kMovements = "MOVIMIENTOS :";

/// The rows of the statement in GLO:SQL, one line each, by classification and third party.
class BalanceCatalogue : public ReportProcedure {
 public:
  BalanceCatalogue()
      : ReportProcedure(kReport.name(),
                        "#REPORT,AT(271,1229,7938,9052),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,250)") {}

 private:
  // The window's statement takes the rows that lie in any one of the chosen ranges.
  bool ClassificationLeavesNothing() const override { return glo.QCL.EveryChosenRangeIsEmpty(); }

  Layout BuildLayout() override {
    Layout layout =
        LayoutWith({.company = SetCompanyHeader(), .title = "SALDOS POR TERCEROS", .reference = Reference()});
    layout.page_header.rows.push_back(Row{}.RuleBelow());
    const Source code = Formatted(sac.IDTERCERO, "s20");
    const Source name = Phrase({"Tercero :  ", code, "  ", Formatted(pro.RAZONSOCIAL, "s60")});
    const Row totals =
        kAmounts
            .MovementRow({Caption(Phrase({"TOTALES DE  ", code, "  ..."}), kLabel)}, debits_.sum, credits_.sum)
            .Total();
    // Outermost first: the classification, then the third party. The tallies belong to the inner
    // break because its footer shows them. glo.SALTO decides whether a new page follows that
    // footer.
    layout.breaks = {{.key = glo.RPMTO, .heading = BreakHeading()},
                     {.key = sac.IDTERCERO,
                      .heading = {Row{Caption(name, kWholeLine).Size(9)}.SpaceAbove(110)},
                      .footer = Band{totals}.PageAfter(glo.SALTO),
                      .resets = {&debits_, &credits_}}};
    return layout;
  }

  static Band AccountBand() {
    const Source account =
        Phrase({kAccount, "  ", Formatted(sac.CUENTA, "s16"), "  ", Formatted(cue.NOMCUENTA, "s60")});
    return Band{Row{Caption(account, kWholeLine.Indented(100))}.SpaceAbove()}.Heading();
  }

  static Band Headings() {
    return Band{kAmounts
                    .Captions({Caption(kTotals, kLabel), Caption("Año", kYear), Caption("Mes", kMonth)},
                              {.closing = "Saldo"})
                    .Boxed()}
        .Heading();
  }

  // Printing this line is what adds to the tallies. Two months with debits of 100 and 250 give 350
  // in the footer, and the next third party starts again from zero.
  Band MonthLine() {
    return Band{kAmounts.BalanceRow({Show(sac.ANO, "s4", kYear), Show(sac.MES, "s2", kMonth)}, balance_)}
        .Tallies({&debits_, &credits_});
  }

  static Band MovementHeadings() {
    return Band{Row{Caption(kMovements, kVoucher.Through(kDetail))}.Italic().RuleAbove(),
                kAmounts
                    .MovementCaptions({Caption("Comprobante", kVoucher), Caption("Fecha", kDate),
                                       Caption("Docto.", kDocument), Caption("Ref.", kReference),
                                       Caption("Detalle", kDetail)})
                    .Italic()
                    .RuleBelow()}
        .Heading();
  }

  Band MovementLine() {
    return {kAmounts.MovementRow(
        {Show(mch.COMPROBANTE, "s10", kVoucher).Shrinking(), Show(mch.FECHACTABLE, "d6.", kDate),
         Show(mch.DOCUMENTO, "s10", kDocument).Shrinking(),
         Show(mch.REFERENCIA1, "s20", kReference).Shrinking(), Show(mch.DETALLE, "s60", kDetail).Shrinking()},
        movement_.debit, movement_.credit)};
  }

  TextLine TextColumns() override {
    const TextLine account{kAccount, sac.CUENTA, cue.NOMCUENTA};
    const TextLine headings{"Año", "Mes", "Saldo Inicial", "Débitos", "Créditos", "Saldo", kTotals};
    // The values do not follow the printed line: the month leads, and the year comes fifth, after
    // the closing balance. A reader that goes by position depends on this order.
    const TextLine month{sac.MES, sac.SALDOINICIAL, sac.DEBITOS, ClosingOf(balance_), sac.ANO, sac.CREDITOS};
    const TextLine movement_headings{kMovements, "Comprobante", "Fecha",   "Docto.",
                                     "Ref.",     "Detalle",     "Débitos", "Créditos"};
    const TextLine movement{mch.FECHACTABLE, mch.DETALLE,     mch.COMPROBANTE, mch.DOCUMENTO,
                            mch.REFERENCIA1, movement_.debit, movement_.credit};
    return account + headings + month + movement_headings + movement;
  }

  // The bands show these shared records, so what an earlier procedure left in them is cleared
  // before the first row is read.
  void Init() override {
    sac = {};
    cue = {};
    mch = {};
  }

  View Driver() override { return PeriodDriver(); }
  // One driver record prints the whole statement, not one period's share of it. The driver must
  // therefore yield a single period, or the catalogue would be printed again for the next one.
  void TakeRecord() override { PrintBalanceCatalogue(); }

  void PrintBalanceCatalogue() {
    const bool is_short = SameText(glo.TIP_INF, "Resumido");
    for (const SAC& row : Select<SAC>(glo.SQL)) {
      ReadAccount(row.CUENTA);
      Read(pro, {row.IDTERCERO});
      ShowItem(cue.NOMCUENTA);
      balance_ = BalanceOf(row);
      // Skipped before the break is refreshed and before a band is sent, so a row without figures
      // leaves no trace on paper or in the tallies.
      if (HasNoFigures(balance_)) continue;
      // Must come after the reads and before the bands, so that the break is judged by this row's
      // classification and not by that of the row before.
      VORB2_DISRMPTOSACPRO();
      is_short ? PrintShortRow() : PrintDetailedRow();
    }
  }

  void PrintShortRow() {
    // The exchange returns the old flag and sets it in one step, so the headings go out before the
    // first printed row and not again in this run.
    if (!std::exchange(has_headings_, true)) Print(headings_);
    Print(account_band_);
    Print(month_line_);
  }

  void PrintDetailedRow() {
    // The order on paper is the order of this list. The movement headings are sent before it is
    // known whether the row has movements.
    for (const Band* band : {&account_band_, &headings_, &month_line_, &movement_headings_}) Print(*band);
    // A row that repeats an earlier one still prints its balance, but its movements are not listed
    // a second time.
    if (!twins_.Repeats(sac)) PrintBalanceRowMovements();
  }

  void PrintBalanceRowMovements() {
    const Sql order("MCH.COMPANIA,MCH.CUENTA,MCH.ANO,MCH.MES,MCH.IDTERCERO");
    for (Rows lines = ReadMovements(MovementsOfBalanceRow(), Refusal(), order); lines.Next();) {
      movement_ = SidesOf(mch);
      Print(movement_line_);
    }
  }

  // Members are initialised in the order of declaration: the tallies are built on balance_, and
  // the month line takes the addresses of the tallies. Keep the figures first, then the tallies,
  // then the bands.
  Balance balance_;
  Sides movement_;
  Tally debits_{balance_.debits}, credits_{balance_.credits};
  bool has_headings_ = false;
  TwinRows twins_;

  Band account_band_ = AccountBand();
  Band headings_ = Headings();
  Band month_line_ = MonthLine();
  Band movement_headings_ = MovementHeadings();
  Band movement_line_ = MovementLine();
};

}  // namespace
}  // namespace talverin::third_party

void talverin::Vorb2_RptSACPRO() { third_party::BalanceCatalogue().Run(); }
