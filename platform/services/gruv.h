#pragma once

#include <string>
#include <string_view>

#include "platform/data/sql.h"

/// GRUV, the SQL and settings library. Its FNSQLFMT lives beside Sql, which calls it for every value.
namespace talverin {

/// The label of the reference table of that name, in any letter case, singular or plural; empty when the books
/// have none. Its row is left in `dtr`.
std::string VERDTR(std::string_view name);

struct SystemVariable {
  std::string name;
  std::string description;
  std::string type;  ///< "Numerica" or "Alfanumerica".
  std::string default_value;
};

/// The first five characters of the variable's value, or its default where the books have none. Writes nothing.
std::string LEERVSV(const SystemVariable& variable);

}  // namespace talverin
