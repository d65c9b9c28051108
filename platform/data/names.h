#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/picture.h"

/// The globals and the record buffers by name, for filters, break keys and the command line.
namespace talverin {

struct NamedGlobal {
  std::string_view name;
  Field field;
  Picture picture;

  /// False for what says who is working and with what rights, which only the host sets, and for the statements
  /// that a window composes for its report, which nobody may type in its place.
  bool user_may_set = true;
};

/// How a period is typed wherever it is: a year of four digits, and a month from 1 to 13 that is kept with the
/// two digits that the books write, "2" as "02". The ranges of periods compare the two joined, so nothing else
/// may pass.
const Picture& YearPicture();
const Picture& MonthPicture();

/// "GLO:ANO" or "qev:logo"; null when there is none.
const NamedGlobal* FindGlobal(std::string_view name);

/// The names of the globals that a user may set, as they are written.
std::vector<std::string> SettableGlobalNames();

/// A global, or a field of a record buffer such as "SAC:CUENTA" or "SAC.CENTROCOSTO".
std::optional<Field> FindField(std::string_view name);

}  // namespace talverin
