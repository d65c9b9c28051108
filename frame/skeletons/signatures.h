#pragma once

#include <string>
#include <vector>

#include "platform/runtime/layout.h"

namespace talverin {

/// Those who sign the statutory books: the legal representative, the accountant and the statutory auditor.
class Signatures {
 public:
  /// Reads the user's company into `epr`; false when there is none, and then nobody signs.
  bool Read();

  /// For the end of a band, so that they stay on the page of the totals that they sign.
  std::vector<Row> Rows(int page_width = kPortraitWidth);

  /// Their part of a text-file line.
  std::vector<Source> TextColumns();

 private:
  std::string CEDULA, CEDULA1, CEDULA2;
  std::string TARJETA1, TARJETA2;
};

}  // namespace talverin
