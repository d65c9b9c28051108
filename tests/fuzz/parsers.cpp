// The target of scripts/fuzz. A parser may refuse any text, but only with a Failure.
#include <cstdint>
#include <cstdlib>

#include "platform/data/drivers/dialect.h"
#include "platform/data/drivers/statement_shape.h"
#include "platform/data/sql.h"
#include "platform/data/table.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/picture.h"

namespace talverin {
namespace {

void TryFilter(std::string_view text) {
  Evaluate(Expression::Parse(text), [](std::string_view name) -> std::optional<Field> {
    const TableColumn found = FindQualifiedColumn(name);
    return found.column ? std::optional(Record(*found.table)[*found.column]) : std::nullopt;
  });
}

void TryStatement(std::string_view text) {
  TranslateSelect(StatementShape(text).text, {{{"LEN", "CAST(LENGTH(", ") AS INTEGER)"}}, '$'});
}

void TryPicture(std::string_view text) {
  const std::size_t bar = std::min(text.find('|'), text.size());
  const Picture picture(text.substr(0, bar));
  const std::string typed(text.substr(std::min(bar + 1, text.size())));
  std::string word;
  Amount amount;
  Date date;
  int number = 0;
  double real = 0;
  picture.Format(typed);
  for (const Field& field : Fields{word, amount, date, number, real}) {
    picture.Read(typed, field);
    picture.Format(field.Get());
  }
  Amount::FromDouble(real);
}

// Whatever a value holds, both languages must read its literal back as that one value.
void CheckLiteral(std::string_view text) {
  const std::string literal = FNSQLFMT(text);
  const StatementShape shape(literal);
  if (shape.text != "?" || shape.literals.at(0) != text || Expression::Parse(literal).text != text)
    std::abort();
}

}  // namespace
}  // namespace talverin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace talverin;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckLiteral(text);
  for (const auto parse : {TryFilter, TryStatement, TryPicture}) {
    try {
      parse(text);
    } catch (const Failure&) {
    }
  }
  return 0;
}
