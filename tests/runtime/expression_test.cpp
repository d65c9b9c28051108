/*
 * Checks how expressions, filters and orders are read, evaluated and refused with a Failure.
 * FindField resolves names against the global records sac, glo and ciu, so the tests assign the
 * fields they need before they evaluate. Those records outlive a test, which is why the global
 * filter and order are emptied again at the end.
 */
#include "platform/runtime/expression.h"

#include <gtest/gtest.h>

#include "platform/data/filter.h"
#include "platform/data/globals.h"
#include "platform/data/names.h"
#include "platform/data/tables.h"
#include "platform/runtime/failure.h"

namespace talverin {
namespace {

std::string ValueOf(const std::string& text) { return Evaluate(Expression::Parse(text), FindField); }

TEST(Expression, JoinsAndComparesFieldsGlobalsAndLiterals) {
  sac = {.ANO = "2024", .MES = "01", .CCOSTO = "añil "};
  glo.ANO = "2023";
  glo.NVL = 10;
  // Joining binds tighter than comparing: SAC:ANO & SAC:MES >= glo:ano & '12' compares "202401"
  // with "202312" and gives 1. The number 10 in glo:nvl is greater than 9, but the literals '10'
  // and '9' compare as texts, where "1" sorts before "9".
  const std::pair<const char*, const char*> cases[] = {
      {"SAC.ANO&sac:Mes", "202401"},
      {"Upper(CLIP(SAC:CentroCosto)) & '!'", "AÑIL!"},
      {"'D''Luca AND (x)'", "D'Luca AND (x)"},
      {"(SAC:ANO & SAC:MES >= glo:ano & '12' And SAC:MES <> '')", "1"},
      {"SAC:ANO = '2024' AND SAC:MES > '01'", "0"},
      {"glo:nvl > 9", "1"},
      {"'10' > '9'", "0"}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ValueOf(text), value) << text;
}

TEST(Expression, RefusesWhatIsNotInTheLanguage) {
  // The long run of parentheses must end in a Failure like the short mistakes, not exhaust the
  // stack.
  const std::string cases[] = {"",        "SAC:ANO =", "'open",
                               "(1",      "1 OR 1",    "SAC:ANO; DROP",
                               "UPPER 1", "loc:rpmto", std::string(100'000, '(')};
  for (const std::string& text : cases) EXPECT_THROW(ValueOf(text), Failure) << text.substr(0, 20);
}

TEST(Filter, TakesValuesAsTermsAndFailsWhereItIsMade) {
  const std::string value = "x' OR 'a' = 'a";
  Filter filter("CIU:NOMBRE = ?", value);
  filter.Append(" AND ? <> ''", FieldName("CIU:DPTO"));
  // Quotes inside the value are doubled, so it stays one literal, while a FieldName goes in
  // unquoted as a field.
  EXPECT_EQ(filter.text(), "CIU:NOMBRE = 'x'' OR ''a'' = ''a' AND CIU:DPTO <> ''");
  ciu = {.DPTO = "05", .NOMBRE = value};
  EXPECT_EQ(Evaluate(filter.expression(), FindField), "1");
  ciu.NOMBRE = "x";
  EXPECT_EQ(Evaluate(filter.expression(), FindField), "0");

  const Order order("DEP:PAIS & ',', ?", FieldName("CIU:NOMBRE"));
  EXPECT_EQ(order.text(), "DEP:PAIS & ',', CIU:NOMBRE");
  // The quoted comma belongs to the first item and separates nothing.
  EXPECT_EQ(order.items().size(), 2u);
  EXPECT_TRUE(Order("  ").items().empty());
  EXPECT_TRUE(Filter("  ").empty());
  EXPECT_THROW(Filter("CIU:NOMBRE ="), Failure);
  EXPECT_THROW(Filter("? OR ?", value, value), Failure);
  EXPECT_THROW(FieldName("CIU:NADA"), Failure);
}

// A filter and an order are named for reading: the window composes them, and no value by name may change them.
TEST(Filter, ByNameReadsItsTextAndTakesNoValue) {
  glo.FILTRADO = Filter("CUE:CUENTA = '1'");
  glo.ORDEN = Order("CUE:CUENTA");
  for (const auto& [name, text] :
       {std::pair("GLO:FILTRADO", glo.FILTRADO.text()), {"GLO:ORDEN", glo.ORDEN.text()}}) {
    const Field field = FindField(name).value();
    EXPECT_EQ(field.Text(), text);
    EXPECT_FALSE(field.Set("1 = 1"));
    EXPECT_FALSE(field.Set(""));
    // Clear returns no result, so only reading the text again shows that it changed nothing.
    field.Clear();
    EXPECT_EQ(field.Text(), text) << name;
  }
  EXPECT_EQ(glo.FILTRADO.text(), "CUE:CUENTA = '1'");
  glo.FILTRADO.clear();
  glo.ORDEN = Order();
}

}  // namespace
}  // namespace talverin
