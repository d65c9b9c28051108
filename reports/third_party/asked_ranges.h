#pragma once

#include <string_view>
#include <vector>

#include "platform/data/classification_queue.h"
#include "platform/data/sql.h"

/// What the window "Saldos por Tercero" asks for, as conditions on SAC or on MCH.
namespace talverin::third_party {

/// The company, the range of periods and the range of third parties.
Sql PeriodsAndThirdParties(std::string_view table);

/// The chosen rows of a classified report, but for the third party, which has its own range.
std::vector<QCL> ClassifiedDimensions();

/// " AND " and the range of each of those.
Sql ClassificationRanges();

/// Whether one of those ranges is empty, so that no row lies in them all.
bool SomeDimensionRangeIsEmpty();

}  // namespace talverin::third_party
