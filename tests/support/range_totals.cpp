/*
 * Sums the selected balance rows in one query, then derives the closing balance from the three
 * sums and formats all four figures as a ledger would.
 */
#include "tests/support/range_totals.h"

#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace talverin::test {
namespace {

constexpr const char* kKeyColumns[] = {"COMPANIA", "CUENTA",   "IDTERCERO", "UBICACION", "CCOSTO",
                                       "AREA",     "DPTO",     "GRUPO",     "SUBGRUPO",  "PRODUCTO",
                                       "SECCION",  "SUCURSAL", "PROYECTO"};

std::string SameKey() {
  std::string same;
  for (const char* column : kKeyColumns) same += std::string(" AND EARLIER.") + column + " = ROWS." + column;
  return same;
}

}  // namespace

std::string RangeTotals(const Books& books, std::string_view condition) {
  const std::string rows = "(SELECT * FROM SAC WHERE " + std::string(condition) + ")";
  // An opening balance counts only on a row that has no earlier row of the same key among those
  // selected. If January opens at 100 and adds 50, and February opens at 150, the opening is 100,
  // not 250. TOTAL gives 0.0 rather than null when no row matches, so the figures can still be
  // parsed.
  const Lines sums =
      books.Query("SELECT printf('%.2f|%.2f|%.2f', TOTAL(CASE WHEN NOT EXISTS (SELECT 1 FROM " + rows +
                  " AS EARLIER WHERE EARLIER.ANO || EARLIER.MES < ROWS.ANO || ROWS.MES" + SameKey() +
                  ") THEN SALDOINICIAL END), TOTAL(DEBITOS), TOTAL(CREDITOS)) FROM " + rows + " AS ROWS");
  const Lines figures = Split(sums.at(0), '|');
  const Amount opening = *Amount::Parse(figures[0]), debits = *Amount::Parse(figures[1]),
               credits = *Amount::Parse(figures[2]);
  return Join({Picture("n(18.2)").Format(opening), Picture("n18.2").Format(debits),
               Picture("n18.2").Format(credits), Picture("n(18.2)").Format(opening + debits - credits)},
              "|");
}

}  // namespace talverin::test
