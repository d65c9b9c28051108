#pragma once

#include <functional>
#include <string>

#include "platform/data/table.h"

namespace talverin {

/// The table that a coded field takes its values from, and the lookup that lists them.
struct CodeSource {
  /// Clears the record and puts the code and the rest of its key in it.
  void Prime(const std::string& value) const;

  /// The same source, whose lookup lets even a user with none of the four rights choose.
  CodeSource Direct() &&;

  Record record;
  Field code;
  void (*lookup)();
  std::function<void()> prime_rest_of_key;
  bool direct = false;

  /// Where set, only so many characters of what was typed are looked for.
  int code_width = 0;
};

CodeSource Accounts();
CodeSource PostingAccounts();
CodeSource Levels();
CodeSource ThirdParties();
CodeSource ThirdPartyClasses();
CodeSource VoucherTypes();
CodeSource VoucherTypesOfRange();
CodeSource Budgets();
CodeSource Cities();
CodeSource Departments();
CodeSource StandardAccounts();
CodeSource ReferenceCodes(const std::string& reference_table, bool per_company);

}  // namespace talverin
