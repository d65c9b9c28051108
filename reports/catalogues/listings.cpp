#include "reports/catalogues/listings.h"

#include "frame/library.h"

namespace talverin::catalogues {

Listed ListWindow(std::string name, std::string title, std::string help) {
  return Listed{
      {std::move(name), Procedure::Kind::Window, std::move(title), std::move(help), family::kCatalogues}};
}

Listed ListReport(std::string name, std::string title, std::string help, std::string picker) {
  return Listed{{.name = std::move(name),
                 .kind = Procedure::Kind::Report,
                 .title = std::move(title),
                 .help = std::move(help),
                 .picker = std::move(picker)}};
}

}  // namespace talverin::catalogues
