/*
 * Inserts the logo's row and grants the user's rights within the caller's transaction, which is
 * not committed here.
 */
#include "host/new_books.h"

#include "platform/data/tables.h"
#include "platform/services/rights.h"

namespace talverin {

void FillEmptyBooks(Transaction& books, const std::string& user) {
  VSV logo{.IDVARIABLE = "RPT:Logo", .DESCRIPCION = "Logo de los informes", .TP_VARIABLE = "Alfanumerica"};
  books.Insert(logo);
  GrantEveryRight(books, user);
}

}  // namespace talverin
