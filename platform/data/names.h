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

  /// It says who is working and with what rights, so only the host may set it.
  bool is_identity = false;
};

/// "GLO:ANO" or "qev:logo"; null when there is none.
const NamedGlobal* FindGlobal(std::string_view name);

/// A global, or a field of a record buffer such as "SAC:CUENTA" or "SAC.CENTROCOSTO".
std::optional<Field> FindField(std::string_view name);

}  // namespace talverin
