/*
 * Reads a reference table's label and a system variable's value from the books.
 */
#include "platform/services/gruv.h"

#include "platform/data/fetch.h"
#include "platform/data/globals.h"
#include "platform/data/select.h"
#include "platform/runtime/text.h"

namespace talverin {

std::string VERDTR(std::string_view name) {
  const std::string sought = Clip(name);
  if (Read(dtr, {sought})) return dtr.INDICE;
  // Endings are tried on both sides, so "CIUDADES" finds a label CIUDAD and "CIUDAD" finds
  // CIUDADES.
  for (const DTR& row : Select<DTR>(Sql("SELECT * FROM DTR"))) {
    for (const char* plural : {"", "s", "es"}) {
      if (SameText(Clip(row.INDICE) + plural, sought) || SameText(row.INDICE, sought + plural))
        return row.INDICE;
    }
  }
  // A miss must not leave an earlier row behind.
  dtr = {};
  return "";
}

std::string LEERVSV(const SystemVariable& variable) {
  VSV row;
  return Clip(Left(Read(row, {variable.name}) ? row.DATO : variable.default_value, 5));
}

}  // namespace talverin
