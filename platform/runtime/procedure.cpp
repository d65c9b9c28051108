/*
 * Keeps the sorted list of procedures and works out which rights running one of them takes. Listed
 * objects enter themselves on construction and leave on destruction; RightsNeeded follows the
 * names in that list from one procedure to the next.
 */
#include "platform/runtime/procedure.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

// Built on first use, so constants in different source files can register in any order during
// start-up.
std::vector<const Procedure*>& Listing() {
  static std::vector<const Procedure*> listing;
  return listing;
}

// A window that only prepares a statement has the output of its own report cancelled, before that report asks
// for its right.
void AddRightsOf(const Procedure* procedure, std::vector<std::string>& rights, bool with_reports = true) {
  // A name that finds no procedure ends here too.
  if (!procedure || procedure->kind == Procedure::Kind::Routine) return;
  // Also ends the recursion when two procedures open each other, which is why the name is added
  // before its `opens` are followed.
  if (std::find(rights.begin(), rights.end(), procedure->name) != rights.end()) return;
  rights.push_back(procedure->name);
  for (const std::string& name : procedure->opens) {
    const Procedure* opened = FindProcedure(name);
    if (with_reports || (opened && opened->kind != Procedure::Kind::Report)) AddRightsOf(opened, rights);
  }
}

}  // namespace

const std::vector<const Procedure*>& Procedures() { return Listing(); }

std::vector<std::string> RightsNeeded(const Procedure& procedure) {
  std::vector<std::string> rights;
  AddRightsOf(&procedure, rights);
  if (procedure.kind == Procedure::Kind::Report) {
    AddRightsOf(FindProcedure(procedure.prepared_by), rights, false);
    AddRightsOf(FindProcedure(procedure.picker), rights);
  }
  return rights;
}

const Procedure* FindProcedure(std::string_view name) {
  for (const Procedure* procedure : Listing()) {
    if (SameText(procedure->name, name)) return procedure;
  }
  return nullptr;
}

Listed::Listed(Procedure procedure) : procedure_(std::move(procedure)) {
  const auto later = std::find_if(Listing().begin(), Listing().end(),
                                  [this](const Procedure* other) { return other->name > procedure_.name; });
  // The list points into this object, so it must not be copied or moved.
  Listing().insert(later, &procedure_);
}

Listed::~Listed() { std::erase(Listing(), &procedure_); }

}  // namespace talverin
