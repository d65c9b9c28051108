#include "reports/income/procedures.h"
#include "tests/income/small_books.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;

constexpr const char* kNothingToPrint = "No hay nada que imprimir";

TEST(IncomeFailures, EachEndsTheRunWithItsMessageAndNoFile) {
  const std::string parameters =
      kFebruary + "--set GLO:ANO_FINAL=2024 --set GLO:MES_FINAL=02 --set GLO:NVL=3 --set GLO:PRESUPUESTO=P";
  const DamagedRun cases[] = {
      {"Vorb2:RptPYG", "DELETE FROM VSV", kNothingToPrint},
      {"Vorb2:RptPYG", "DELETE FROM NVL", "Nivel de Cuenta no Definido"},
      {"Vorb2:RptPYG", "DROP TABLE SAC", "1  no such table: SAC"},
      {"Vorb2:RptPYGR", "DELETE FROM VSV", kNothingToPrint},
      {"Vorb2:RptPYGR", "DROP TABLE SAC", "1  no such table: SAC"},
      {"Vorb2:RptPYGRc", "DROP TABLE SAC", "Vorb2:RptPYGRc: 1  no such table: SAC"},
      {"Vorb2:RptPYGc", "DELETE FROM NVL", kNothingToPrint},
      {"Vorb2:RptPYGc", "DROP TABLE CUE", "Vorb2:RptPYGc: 1  no such table: CUE"},
      {"Vorb2:RptPYGc", "DROP TABLE PGRI", "Error de la base de datos no such table: PGRI"},
      {"Vorb2:RptPYGacum", "DROP TABLE SAC", "Vorb2:RptPYGacum: 1  no such table: SAC"},
      {"Vorb2:RptPYGacumc", "DROP TABLE PGMD", "Vorb2:RptPYGacumc: 1  no such table: PGMD"},
      {"Vorb2:RptPYG_COPY", "DELETE FROM NVL", kNothingToPrint},
      {"Vorb2:WinRptSlcPyG", "DELETE FROM SAC WHERE MES = '02'", kNothingToPrint},
      {"Vorb2:RptPyGRefMESc", "DROP TABLE PGMD", "1  no such table: PGMD"},
  };
  ExpectEachToFail(kIncomeBooks, cases, parameters);
}

TEST(IncomeFailures, CancellingTheDetailedStatementSaysSoAndShowsNoPage) {
  const Books books(kIncomeBooks);
  ScriptedScreen user(books);
  user.device = {.destination = "Impresora"};
  user.cancel_progress = true;
  Vorb2_RptPYG();
  EXPECT_THAT(user.messages, ElementsAre("CANCELAR"));
  EXPECT_THAT(user.pages, ElementsAre());
}

}  // namespace
}  // namespace talverin::test
