#include "platform/runtime/expression.h"

#include <gtest/gtest.h>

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
  const std::string cases[] = {"",        "SAC:ANO =", "'open",
                               "(1",      "1 OR 1",    "SAC:ANO; DROP",
                               "UPPER 1", "loc:rpmto", std::string(100'000, '(')};
  for (const std::string& text : cases) EXPECT_THROW(ValueOf(text), Failure) << text.substr(0, 20);
}

}  // namespace
}  // namespace talverin
