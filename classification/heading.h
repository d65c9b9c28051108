#pragma once

#include <string>

#include "platform/data/tables.h"
#include "platform/runtime/layout.h"

namespace talverin {

/// A balance row's values of the chosen dimensions. An empty value heads no group, and as a rule nor does the
/// third party.
struct ClassificationHeading {
  std::string ROMPTO;         ///< The break key: ",01,N".
  std::string CLASIFICACION;  ///< " Ccosto : 01  Ventas Area : N  Norte".
};

/// A report that spells the department's caption its own way passes it.
ClassificationHeading BuildClassificationHeading(const SAC& row, const char* department_caption = nullptr);

/// The same for a report where a chosen third party heads a group too, by its code alone.
ClassificationHeading BuildHeadingWithThirdParty(const SAC& row);

/// The rows of a group's heading, which borrow it. The break key, in small print across a portrait page.
Row ClassificationKeyRow(ClassificationHeading& heading);

/// The captions and values of a group's heading, in bold italic across a portrait page; too long a line is
/// drawn smaller rather than cut.
Row ClassificationCaptionRow(ClassificationHeading& heading);

/// The break key alone, which needs no reading.
std::string ClassificationKey(const SAC& row);

}  // namespace talverin
