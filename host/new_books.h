#pragma once

#include <string>

#include "platform/data/database.h"

namespace talverin {

/// What all books start with: the row "RPT:Logo", and every right for the user who makes them.
void FillEmptyBooks(Transaction& books, const std::string& user);

}  // namespace talverin
