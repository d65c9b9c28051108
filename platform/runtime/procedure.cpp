#include "platform/runtime/procedure.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

std::vector<const Procedure*>& Listing() {
  static std::vector<const Procedure*> listing;
  return listing;
}

}  // namespace

const std::vector<const Procedure*>& Procedures() { return Listing(); }

const Procedure* FindProcedure(std::string_view name) {
  for (const Procedure* procedure : Listing()) {
    if (SameText(procedure->name, name)) return procedure;
  }
  return nullptr;
}

Listed::Listed(Procedure procedure) : procedure_(std::move(procedure)) {
  const auto later = std::find_if(Listing().begin(), Listing().end(),
                                  [this](const Procedure* other) { return other->name > procedure_.name; });
  Listing().insert(later, &procedure_);
}

Listed::~Listed() { std::erase(Listing(), &procedure_); }

}  // namespace talverin
