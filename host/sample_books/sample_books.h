#pragma once

#include "platform/data/database.h"

namespace talverin {

/// Two companies' books from 2023-11 to 2024-12 with about that many movement lines, the same every time.
void FillSampleBooks(Transaction& books, int movements);

}  // namespace talverin
