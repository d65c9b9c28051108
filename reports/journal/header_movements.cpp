/*
 * Prints the movements of the voucher headers that the window's statement in glo.SQL selects,
 * grouped by voucher type. The driver supplies the period's row, and taking that record starts the
 * walk over the headers. For each header dated within the chosen days a second query reads its
 * lines, narrowed by the chosen classification. The queries pass their rows on through the shared
 * `mcp` and `mch` records, which the columns are bound to.
 */
#include "platform/data/fetch.h"
#include "reports/journal/chosen_ranges.h"
#include "reports/journal/procedures.h"
#include "reports/journal/voucher_listing.h"

namespace talverin::journal {
namespace {

const Listed kReport{{.name = "Vorb2:RptMCHCBT_COPY",
                      .kind = Procedure::Kind::Report,
                      .title = "Movimientos por Encabezado de Comprobante",
                      .help = "Imprime los movimientos de los documentos elegidos en Movimientos Diario por "
                              "Comprobante, con la fecha de su encabezado y según la clasificación.",
                      .family = family::kJournal,
                      .picker = kMovementPickerName,
                      .prepared_by = kVoucherWindowName}};

// The lines of the header in `mcp`.
Sql BuildHeaderMovementQuery(const Sql& in_chosen_range) {
  // The last two placeholders stand side by side because the range condition has to bring its own
  // " AND ".
  Sql lines(
      "SELECT MCH.CUENTA,MCH.DETALLE,MCH.DOCUMENTO,MCH.REFERENCIA1,MCH.TIPO,MCH.VALOR FROM MCH"
      " WHERE MCH.COMPANIA = ? AND MCH.MCPCNS = ? AND MCH.ANO = ? AND MCH.MES = ??",
      glo.CIAUSR, mcp.MCPCNS, glo.ANO, glo.MES, in_chosen_range);
  // For the bare column SQLite would walk the whole index of accounts, to save sorting a handful of lines.
  if (glo.CLASIFICADO) lines.Append(" ORDER BY MCH.CUENTA || ''");
  return lines;
}

/// Walks the voucher headers that the window's statement selects, and reads the lines of each.
class HeaderMovements : public VoucherListing {
 public:
  HeaderMovements()
      : VoucherListing(
            kReport.name(),
            "#REPORT,AT(365,1583,7865,8219),PAPER(PAPER:USER,8500,11000)#DETAIL,AT(10,10,8344,167)") {}

 private:
  Layout BuildLayout() override {
    const Row captions = DefineColumns({{"Cuenta", mch.CUENTA, "s14", 720},
                                        {"Detalle", mch.DETALLE, "s60", kRemainingWidth},
                                        {"Fecha", mcp.FECHACTABLE, "d6.", kDateWidth},
                                        {"Documento", mch.DOCUMENTO, "s10", kCodeWidth},
                                        {"Ref1", mch.REFERENCIA1, "s10", kCodeWidth}});
    Layout layout = LayoutWith(VoucherHeader(SetCompanyHeader(), captions));
    layout.breaks = {VoucherTypeGroup(mcp.COMPROBANTE, "Total por ")};
    layout.page_footer = {GeneralTotal("Totales ...")};
    return layout;
  }

  // The text output has its own column order, with the amounts ahead of the date. It takes
  // last_date_ because `mcp` may by then hold a later header that printed nothing.
  TextLine TextColumns() override {
    return {mch.CUENTA, mch.DETALLE,   amounts_.debit, amounts_.credit,
            last_date_, mch.DOCUMENTO, mch.REFERENCIA1};
  }

  View Driver() override {
    return PublishedPeriodDriver(glo.ANO, glo.MES, Order("cpc:compania,cpc:ano,cpc:mes"));
  }
  bool ClassificationLeavesNothing() const override { return EveryChosenRangeIsEmpty(); }
  void TakeRecord() override { PrintHeaderMovements(); }

  // The range condition is the same for every header, so it is built once, before the loop.
  void PrintHeaderMovements() {
    const Sql in_chosen_range = AnyChosenRangeCondition();
    for (const MCP& header : Select<MCP>(glo.SQL)) {
      ShowItem(mch.DETALLE);
      // Both ends count: with limits of the 5th and the 10th, a header of the 10th prints and one
      // of the 11th is skipped before its lines are queried.
      if (header.FECHACTABLE < glo.FECHA_I || header.FECHACTABLE > glo.FECHA_F) continue;
      Read(cbt, {glo.CIAUSR, header.COMPROBANTE});
      for (Rows lines = SelectColumns(BuildHeaderMovementQuery(in_chosen_range)); lines.Next();) {
        // Set inside the loop so that a header without matching lines leaves the earlier date in
        // place.
        last_date_ = header.FECHACTABLE;
        PrintLine();
      }
    }
  }

  Date last_date_;  ///< Of the last line printed; later headers may have none.
};

}  // namespace

}  // namespace talverin::journal

void talverin::Vorb2_RptMCHCBT_COPY() { journal::HeaderMovements().Run(); }
