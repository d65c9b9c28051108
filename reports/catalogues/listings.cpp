/*
 * Fills in the Procedure from which a Listed is built. A window gets the catalogues' family and
 * the names it opens; a report gets its picker, which is empty unless the caller gives one.
 */
#include "reports/catalogues/listings.h"

#include "frame/library.h"

namespace talverin::catalogues {

Listed ListWindow(std::string name, std::string title, std::string help, std::vector<std::string> opens) {
  return Listed{{.name = std::move(name),
                 .kind = Procedure::Kind::Window,
                 .title = std::move(title),
                 .help = std::move(help),
                 .family = family::kCatalogues,
                 .opens = std::move(opens)}};
}

// Sets neither family nor opens, so both keep the defaults of Procedure.
Listed ListReport(std::string name, std::string title, std::string help, std::string picker) {
  return Listed{{.name = std::move(name),
                 .kind = Procedure::Kind::Report,
                 .title = std::move(title),
                 .help = std::move(help),
                 .picker = std::move(picker)}};
}

}  // namespace talverin::catalogues
