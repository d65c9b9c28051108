#pragma once

#include <string>

namespace talverin {

/// A new hidden name in the folder of the file, for writing it before it takes its own. The name tells which
/// process of which machine made it, so that a later run can tell a file left by one that was killed.
std::string HiddenSibling(const std::string& file);

/// Removes the hidden files that processes of this machine, no longer running, left in the folder. Each folder
/// is looked at once; what cannot be removed stays.
void RemoveAbandonedSiblings(const std::string& folder);

}  // namespace talverin
