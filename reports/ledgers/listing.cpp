/*
 * Fills in the menu entries of the ledgers' windows and reports. A report's entry starts in
 * ReportListing and may then pass through AskingFor or PreparedBy, which take it by value and
 * return it completed.
 */
#include "reports/ledgers/listing.h"

#include "classification/picker.h"
#include "frame/library.h"

namespace talverin::ledgers {

Procedure WindowListing(const char* name, const char* title, const char* help, const char* report) {
  return {.name = name,
          .kind = Procedure::Kind::Window,
          .title = title,
          .help = help,
          .family = family::kLedgers,
          .opens = {report, kBalancePickerName}};
}

// Sets no family: AskingFor and PreparedBy do that, so an entry that passes through neither has
// none from here.
Procedure ReportListing(const char* name, const char* title, const char* help) {
  return {.name = name,
          .kind = Procedure::Kind::Report,
          .title = title,
          .help = help,
          .picker = kBalancePickerName};
}

Procedure AskingFor(const std::vector<Procedure::Input>& own, Procedure report) {
  report.family = family::kLedgers;
  // Replaces any inputs the entry had. The seven shared ones come first, so a report with two of
  // its own ends up with nine.
  report.globals = {{"Año :", "GLO:ANO"},
                    {"Mes :", "GLO:MES"},
                    {"Clasificado ?", "GLO:CLASIFICADO"},
                    {"Salto de Pagina por Rompimiento ?", "GLO:SALTORPMTO"},
                    {"Seleccionar Cuentas", "GLO:TODAS_CUE"},
                    {"Desde :", "GLO:CUENTA"},
                    {"Hasta :", "GLO:CUENTA1"}};
  report.globals.insert(report.globals.end(), own.begin(), own.end());
  return report;
}

Procedure PreparedBy(const char* window, Procedure report) {
  report.family = family::kLedgers;
  report.prepared_by = window;
  return report;
}

}  // namespace talverin::ledgers
