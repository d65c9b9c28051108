/*
 * Lists the accounting movements of a range of periods, optionally limited to and grouped by the
 * ranges chosen in glo.QCL. BuildMovementsQuery produces the line query and a matching count;
 * PrintMovements uses the count for progress, then reads the lines into mch and prints them one by
 * one. For a classified report, FollowDimensions refreshes the group heading before the line is
 * printed, and the general total closes the listing.
 */
#include <utility>

#include "classification/conditions.h"
#include "classification/heading.h"
#include "frame/periods.h"
#include "platform/runtime/text.h"
#include "reports/journal/movement_listing.h"
#include "reports/journal/procedures.h"

namespace talverin::journal {
namespace {

const Listed kReport{{.name = kClassifiedMovementsName,
                      .kind = Procedure::Kind::Report,
                      .title = "Movimientos Contables",
                      .help = "Imprime los movimientos de un rango de períodos, con los totales de cada grupo.",
                      .picker = kMovementPickerName}};

constexpr const char* kGeneralTotal = "Total General ...";

struct MovementsQuery {
  Sql lines, count;
};

// Both queries are built from the same rows text, so the expected count covers exactly the lines
// selected, whatever ranges are added.
MovementsQuery BuildMovementsQuery() {
  Sql rows(
      "FROM MCH INNER JOIN CUE ON MCH.CUENTA = CUE.CUENTA AND CUE.TIPO = 'Detalle' AND CUE.COMPANIA = ?"
      " AND MCH.COMPANIA = ? AND ?",
      glo.CIAUSR, glo.CIAUSR,
      PeriodIndexRangeCondition("MCH", {glo.ANO_INCIAL, glo.MES_INICIAL}, {glo.ANO_FINAL, glo.MES_FINAL}));
  Sql columns(
      "MCH.CUENTA,MCH.DETALLE,MCH.FECHACTABLE,MCH.COMPROBANTE,MCH.DOCUMENTO,MCH.REFERENCIA1,"
      "MCH.TIPO,MCH.VALOR");
  // The database then sorts the lines of one account at a time, not those of the whole range.
  Sql order = CompanyAndPeriodOrder("MCH");
  // An unclassified report loops over an empty span, so choices left in the queue have no effect.
  // Otherwise a row with column X, DESDE 100 and HASTA 200 adds " AND X >= 100 AND X <= 200", and
  // X joins the selected columns and the sort order. The conditions are joined by AND: a line must
  // lie within all the chosen ranges.
  for (const QCL& row : glo.CLASIFICADO ? glo.QCL.Chosen() : std::span<const QCL>()) {
    // Here the bounds keep their letter case.
    const Sql column = ColumnOf(row);
    rows.Append(" AND ? >= ? AND ? <= ?", column, Clip(row.DESDE), column, Clip(row.HASTA));
    columns.AddToList(column);
    order.AddToList(column);
  }
  // The chosen dimensions sort ahead of the account, which keeps the lines of one group together
  // within a period.
  return {Sql("SELECT ? ? ORDER BY ?,MCH.CUENTA,MCH.COMPROBANTE,MCH.DOCUMENTO", columns, rows, order),
          Sql("SELECT COUNT(*) ?", rows)};
}

/// "MOVIMIENTOS CONTABLES": the lines of a range of periods, grouped by the chosen dimensions.
class ClassifiedMovements : public MovementListing {
 public:
  ClassifiedMovements()
      : MovementListing(kReport.name(),
                        "#REPORT,AT(115,1521,8365,8281),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(,,,260)") {
    progress_window_.title = "Generandpo Reporte...";
  }

 private:
  Layout BuildLayout() override {
    Layout layout = LayoutWith({
        .company = Left(SetCompanyHeader(" - "), 70),
        .title = "MOVIMIENTOS CONTABLES",
        .reference = Reference(),
        .period_table = {RangeCaptions(), RangeRow("Período", Phrase({glo.ANO_INCIAL, " ", glo.MES_INICIAL}),
                                                   Phrase({glo.ANO_FINAL, " ", glo.MES_FINAL}))},
        .captions = {DefineColumns({{"Cuenta", mch.CUENTA, "s12", kCodeWidth},
                                    {"Detalle", mch.DETALLE, "s60", kRemainingWidth},
                                    {"Fecha", mch.FECHACTABLE, "d6.", kDateWidth},
                                    {"Cbte", mch.COMPROBANTE, "s10", 400},
                                    {"Documento", mch.DOCUMENTO, "s10", kCodeWidth},
                                    {"Referencia", mch.REFERENCIA1, "s10", kCodeWidth}})},
    });
    // The group hangs on group_, which FollowDimensions rebuilds; an unclassified report never
    // touches it, so no change of group arises.
    layout.breaks = {Group(group_.ROMPTO, Formatted(group_.CLASIFICACION, "s254"),
                           Phrase({"Totales  Por", group_.CLASIFICACION}), glo.SALTO)};
    return layout;
  }

  TextLine TextColumns() override {
    return {mch.CUENTA,           mch.DETALLE,     mch.FECHACTABLE,    amounts_.debit,
            amounts_.credit,      mch.COMPROBANTE, mch.DOCUMENTO,      mch.REFERENCIA1,
            general_.credits.sum, kGeneralTotal,   general_.debits.sum};
  }

  View Driver() override {
    // The driver is given only the first period, while the query in PrintMovements spans the whole
    // range; a single TakeRecord therefore prints the complete listing.
    return PublishedPeriodDriver(glo.ANO_INCIAL, glo.MES_INICIAL, Order("CPC:COMPANIA,CPC:ANO,CPC:MES"));
  }
  void TakeRecord() override { PrintMovements(); }

  void PrintMovements() {
    const MovementsQuery query = BuildMovementsQuery();
    ExpectRows(Count(query.count, {"WDUM {driver}"}));
    for (Rows lines = SelectColumns(query.lines, {"MCH {driver}"}); lines.Next();) {
      ShowProgress(mch.DETALLE);
      // This has to come before PrintLine, so that a line which opens a new group is printed under
      // its own heading and not under that of the group before.
      if (glo.CLASIFICADO) FollowDimensions();
      PrintLine();
    }
    Print(Band{GeneralTotal(kGeneralTotal)}.Inside(0));
  }

  // The heading is built anew only for a line whose dimensions differ from those of the line before.
  void FollowDimensions() {
    bool changed = false;
    for (const Dimension& dimension : Dimensions()) {
      const std::string& code = mch.*dimension.movement;
      // The exchange must run for all dimensions, which is why this is |= and not a
      // short-circuiting ||. Going from (A, 1) to (B, 2) stores both codes; stopping at the first
      // difference would keep the 1, and the next (B, 2) line would look like another change.
      changed |= std::exchange(dimensions_.*dimension.balance, code) != code;
    }
    if (changed) group_ = BuildClassificationHeading(dimensions_);
  }

  // Used as a plain holder for the codes of the last line, not as a balance read from the
  // database; BuildClassificationHeading takes its codes from it.
  SAC dimensions_;
  ClassificationHeading group_;
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_RptMCH() { journal::ClassifiedMovements().Run(); }
