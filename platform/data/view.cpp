/*
 * Turns a view's joins, filters and order into one SELECT. Join, Where and OrderBy only collect;
 * Open and Count then write the SQL, with SqlWriter walking each expression tree from the top and
 * nesting the pieces that its operands give. Names are resolved at that moment, so a variable must
 * hold its value by then, not when the filter is added.
 */
#include "platform/data/view.h"

#include "platform/data/names.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

using Kind = Expression::Kind;

Sql TableName(Record record) { return Sql::Trusted(record.table().name); }

class SqlWriter {
 public:
  explicit SqlWriter(const std::vector<Record>& records) : records_(records) {}

  Sql operator()(const Expression& expression) const {
    const std::vector<Expression>& operands = expression.operands;
    switch (expression.kind) {
      case Kind::Name: return Name(expression.text);
      case Kind::Upper: return Sql("UPPER(?)", (*this)(operands[0]));
      case Kind::Clip: return Sql("RTRIM(?)", (*this)(operands[0]));
      case Kind::Concatenation: return Joined(operands, "||");
      case Kind::Comparison: return Joined(operands, expression.text);
      case Kind::And: return Joined(operands, "AND");
      default: return Sql("?", expression.text);
    }
  }

 private:
  Sql Name(const std::string& name) const {
    const std::optional<Field> field = FindField(name);
    if (!field) throw Failure("Nombre desconocido en un filtro: " + Quotable(name));
    // The main table needs no COALESCE, as a LEFT JOIN never leaves its row missing.
    if (const std::string column = records_.front().NameOf(*field); !column.empty()) return ColumnName(column);
    for (auto joined = records_.begin() + 1; joined != records_.end(); ++joined) {
      const std::string column = joined->NameOf(*field);
      if (column.empty()) continue;
      // The texts of a joined row that is missing compare as the empty ones that its record will hold.
      return field->As<std::string>() ? Sql("COALESCE(?,'')", ColumnName(column)) : ColumnName(column);
    }
    return Sql("?", field->Text());
  }

  Sql Joined(const std::vector<Expression>& operands, const std::string& symbol) const {
    // The parentheses keep the grouping of the tree: two comparisons under an AND are written ((A
    // = '1') AND (B = '2')).
    Sql joined("(?", (*this)(operands[0]));
    for (std::size_t at = 1; at < operands.size(); ++at) {
      joined.Append(" ? ?", Sql::Trusted(symbol), (*this)(operands[at]));
    }
    return joined.Append(")");
  }

  // Held by reference, so a writer must not outlive the view's records.
  const std::vector<Record>& records_;
};

}  // namespace

View View::Join(Record other, std::string_view field) && {
  records_.push_back(other);
  if (!joins_.empty()) joins_.Append(" ");
  // Only the first field of the other table's key is compared. The field may come as SAC:AREA and
  // is turned into SAC.AREA, since ColumnName refuses a colon.
  joins_.Append("LEFT JOIN ? ON ? = ?", TableName(other), ColumnName(other.NameOf(other.KeyFields().front())),
                ColumnName(ColumnNameOfField(field)));
  return std::move(*this);
}

View View::Where(const Filter& filter) && {
  if (!filter.empty()) filters_.push_back(filter.expression());
  return std::move(*this);
}

View View::OrderBy(const Order& order) && {
  // Replaces an earlier order, while Where adds to the filters.
  order_ = order.items();
  return std::move(*this);
}

Rows View::Open() const {
  Sql columns;
  Fields fields;
  for (const Record& record : records_) {
    // Columns and fields are listed table by table in the same order, so a table's declaration
    // must follow the column order of the database.
    columns.AddToList(Sql("?.*", TableName(record)));
    for (const Field& field : record.AllFields()) fields.push_back(field);
  }
  Sql order;
  for (const Expression& item : order_) order.AddToList(SqlWriter(records_)(item));
  Sql select("SELECT ? ?", columns, FromAndWhere());
  if (!order.empty()) select.Append(" ORDER BY ?", order);
  return Select(select, std::move(fields));
}

int View::Count() const { return talverin::Count(Sql("SELECT COUNT(*) ?", FromAndWhere())); }

Sql View::FromAndWhere() const {
  Sql clauses("FROM ? ?", TableName(records_.front()), joins_);
  for (const Expression& filter : filters_) {
    // The address tells the first filter from the rest, which gives WHERE (...) AND (...).
    clauses.Append(" ? ?", &filter == &filters_.front() ? Sql("WHERE") : Sql("AND"),
                   SqlWriter(records_)(filter));
  }
  return clauses;
}

}  // namespace talverin
