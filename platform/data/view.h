#pragma once

#include <vector>

#include "platform/data/filter.h"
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
  View Where(const Filter& filter) &&;

  /// With none, rows come in key order.
  View OrderBy(const Order& order) &&;

  /// A name in a filter or an order that is neither a field nor a variable is a Failure.
  Rows Open() const;
  int Count() const;

 private:
  Sql FromAndWhere() const;

  std::vector<Record> records_;
  Sql joins_;
  std::vector<Expression> filters_;
  std::vector<Expression> order_;
};

}  // namespace talverin
