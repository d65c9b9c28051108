#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/classification_queue.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/procedure.h"

/// The one break builder behind all the exported ones, which differ only in the fields that they hand it.
namespace talverin {

struct BreakField {
  std::string column;                      ///< "SAC.AREA", "CIU:DPTO".
  std::optional<std::string> description;  ///< Of its current value. With none, not even a comma is added.
};

/// The row's own column, described by the value that the balance row in `sac` has in its dimension.
BreakField BalanceBreakField(const QCL& row);

/// Sets GLO:CAMRPMTO, GLO:RPMTO, GLO:DESCPMTO and GLO:STRING99 for the records in hand.
void BuildBreakExpression(const std::vector<BreakField>& fields);

/// The group heading that shows the first three; it takes no room when nothing is chosen.
Band BreakHeading(int page_width = kPortraitWidth);

/// The listing of one of the builder's exported names.
Procedure BreakBuilderListing(std::string name, const std::string& of_what);

}  // namespace talverin
