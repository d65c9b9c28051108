#pragma once

#include "reports/journal/movement_listing.h"

namespace talverin::journal {

/// The listings of one period's lines by voucher type, whose description is in `cbt` as they print.
class VoucherListing : public MovementListing {
 public:
  using MovementListing::MovementListing;

 protected:
  /// "Movimientos Diarios por Comprobante", with the voucher types and the dates asked for.
  static PageHeader VoucherHeader(const std::string& company, Row captions, const char* types_label = "");
  /// A group headed by the type's code and description.
  Break VoucherTypeGroup(std::string& type, const char* footer_caption);
};

}  // namespace talverin::journal
