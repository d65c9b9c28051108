/*
 * Supplies what the voucher listings share: the page header with the types and dates asked for,
 * and the group that breaks on the voucher type. The group's texts read `cbt`, so a listing must
 * fill that record along with each line it prints.
 */
#include "reports/journal/voucher_listing.h"

#include "platform/runtime/text.h"

namespace talverin::journal {

PageHeader VoucherListing::VoucherHeader(const std::string& company, Row captions, const char* types_label) {
  return {.company = Left(company, 60),
          .title = "Movimientos Diarios por Comprobante",
          .reference = "Ref - Vorb2:RptMCHCBT",
          .subtitles = {PeriodLine()},
          .period_table = {RangeCaptions(), RangeRow(types_label, glo.DESDE, glo.HASTA),
                           RangeRow("", Formatted(glo.FECHA_I, "d6."), Formatted(glo.FECHA_F, "d6."))},
          .captions = {{Caption("Comprobante", kBeforeAmounts)}, std::move(captions)}};
}

Break VoucherListing::VoucherTypeGroup(std::string& type, const char* footer_caption) {
  return Group(type, Phrase({Formatted(type, "s10"), "  ", Formatted(cbt.DESCRIPCION, "s45")}),
               Phrase({footer_caption, Formatted(cbt.DESCRIPCION, "s20")}), glo.SALTO);
}

}  // namespace talverin::journal
