#pragma once

#include <vector>

#include "platform/data/select.h"

namespace talverin {

/// The rows of a table, chosen and ordered in the filter language (see Expression). The database does the work.
/// A name that is not a field of the view's tables stands for the value that its variable has when the view
/// opens.
class View {
 public:
  explicit View(Record record) : records_{record} {}

  /// Also reads the row of `other` whose key the field holds; where there is none, `other` is left empty. A
  /// view may join several tables; a name in a filter is a field of the first of them that has it.
  View Join(Record other, std::string_view field) &&;

  /// Adds to the filters so far; an empty one lets every row through.
  View Where(const Sql& filter) &&;

  /// Expressions separated by commas; a comma inside a literal or brackets separates nothing. With none, rows
  /// come in key order.
  View OrderBy(const Sql& order) &&;

  /// A filter or an order that cannot be understood is a Failure.
  Rows Open() const;
  int Count() const;

 private:
  Sql FromAndWhere() const;

  std::vector<Record> records_;
  Sql joins_;
  std::vector<Sql> filters_;
  Sql order_;
};

}  // namespace talverin
