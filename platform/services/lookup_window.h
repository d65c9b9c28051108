#pragma once

#include <string>
#include <vector>

#include "platform/services/browse.h"

namespace talverin {

struct Lookup {
  std::string title;
  Record record;
  std::vector<BrowseClass::Item>
      items;      ///< What the user types is sought in those that are texts of the record.
  Fields code;    ///< The last fields of the key: the list opens at their primed values.
  Sql condition;  ///< Fixes the fields of the key before those.
};

/// The window behind every lookup. With the request 4 it answers 1 in GLOBALRESPONSE and leaves the chosen row
/// in the record; with any other it only shows the rows. Unless a row is chosen, the record stays as it was
/// primed.
void RunLookup(const Lookup& lookup);

}  // namespace talverin
