/*
 * Turns the fields handed to it into the group-break globals: the joined columns, their evaluated
 * key and the descriptions. The key is worked out from the values that the fields hold at that
 * moment, so the records must already be in hand when the expression is built. The heading then
 * shows what the last build left in the globals.
 */
#include "classification/break_builder.h"

#include "classification/descriptions.h"
#include "frame/dimensions.h"
#include "platform/data/globals.h"
#include "platform/data/names.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr int kLongestDescription = 255;

std::string KeyOf(const std::string& columns) {
  try {
    // All the columns are evaluated as one expression, so "SAC.AREA,SAC.DPTO" is parsed as
    // "SAC.AREA&SAC.DPTO", and a single failing column empties the whole key.
    return Clip(Evaluate(Expression::Parse(Replace(columns, ",", "&")), FindField));
  } catch (const Failure&) {
    return "";  // A column that the books do not have breaks no group.
  }
}

}  // namespace

BreakField BalanceBreakField(const QCL& row) {
  const Dimension* dimension = FindDimension(row.CLASIFICA);
  return {row.CAMPO, DescribeCode(row.CLASIFICA, row.IND_CIA, dimension ? sac.*dimension->balance : "")};
}

void BuildBreakExpression(const std::vector<BreakField>& fields) {
  std::vector<std::string> columns;
  std::string descriptions;
  for (const BreakField& field : fields) {
    columns.push_back(Clip(field.column));
    // Each description brings its own leading comma, so "Ventas", none, "Norte" gives
    // ",Ventas,Norte".
    if (field.description) descriptions += "," + Clip(*field.description);
  }
  glo.STRING99 = "Definida";
  glo.CAMRPMTO = Join(columns, ",");
  glo.DESCPMTO = Left(descriptions, kLongestDescription);
  // Reads CAMRPMTO, so it has to follow that assignment.
  glo.RPMTO = columns.empty() ? "" : KeyOf(glo.CAMRPMTO);
}

Band BreakHeading(int page_width) {
  constexpr Span kColumns{0, 2000};
  constexpr Span kKey = kColumns.Next(1500);
  const Span descriptions = kKey.Next(0).Through({page_width, 0});
  return {Row{Show(glo.CAMRPMTO, "s255", kColumns).Shrinking(), Caption(glo.RPMTO, kKey),
              Caption(glo.DESCPMTO, descriptions)}
              .SpaceAbove(90)};
}

Procedure BreakBuilderListing(std::string name, const std::string& of_what) {
  return {.name = std::move(name), .title = "Rompimiento de " + of_what};
}

}  // namespace talverin
