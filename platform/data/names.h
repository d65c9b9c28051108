#pragma once

#include <optional>
#include <string_view>

#include "platform/runtime/picture.h"

/// The globals and the record buffers by name, for filters, break keys and the command line.
namespace talverin {

struct NamedGlobal {
  std::string_view name;
  Field field;
  const char* picture;

  /// False for what says who is working and with what rights, which only the host sets, and for the statements
  /// that a window composes for its report, which nobody may type in its place.
  bool user_may_set = true;
};

/// "GLO:ANO" or "qev:logo"; null when there is none.
const NamedGlobal* FindGlobal(std::string_view name);

/// A global, or a field of a record buffer such as "SAC:CUENTA" or "SAC.CENTROCOSTO".
std::optional<Field> FindField(std::string_view name);

}  // namespace talverin
