#include <gmock/gmock.h>

#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "platform/services/lookups.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

Step ExpectHighlighted(std::string code, int count) {
  return [=](WindowManager& window) {
    ListModel& list = *window.Find("?List")->list;
    EXPECT_EQ(list.Text(list.highlighted(), 0), code);
    EXPECT_EQ(list.Count(), count);
  };
}

class Lookup : public testing::Test {
 protected:
  Lookup() { GLOBALREQUEST = Request::Select; }

  const Books books{R"(INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES
      ('01', '1105', 'Caja', 'Suma'), ('01', '111305', 'Depósitos al 5%', 'Detalle'), ('01', '1305', 'Clientes', 'Suma'),
      ('01', '130505', 'Clientes del país', 'Detalle'), ('02', '1110', 'Bancos', 'Suma'))"};
  ScriptedScreen script{books};
};

TEST_F(Lookup, OpensOnThePrimedCodeAndFindsAsTheUserTypes) {
  cue.CUENTA = "12";
  script.Play(PLIXC::SLCCUE,
              {ExpectHighlighted("1305", 4), Type("?Buscar", "1305"), ExpectHighlighted("1305", 3),
               Type("?Buscar", "%"), ExpectHighlighted("111305", 1), Type("?Buscar", "' OR 1=1"),
               ExpectRows("?List", {}), Press("?Select"), Type("?Buscar", "bancos"), ExpectRows("?List", {}),
               Type("?Buscar", "deposito"), ExpectHighlighted("111305", 1), Type("?Buscar", "paus"),
               ExpectRows("?List", {}), Type("?Buscar", "país  clientes"), Press("?Select")});
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  EXPECT_EQ(cue.NOMCUENTA, "Clientes del país");
}

TEST_F(Lookup, OnlyViewsWithRequestSixAndLeavesTheRecordAsPrimed) {
  GLOBALREQUEST = Request::View;
  cue.CUENTA = "9";
  script.Play(PLIXC::SLCCUEDET, {ExpectHighlighted("130505", 2), ExpectVisible("?Select", false),
                                 Press("?List"), Press("?Close")});
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
  EXPECT_EQ(cue.CUENTA + cue.NOMCUENTA, "9");
}

TEST_F(Lookup, ReachesAnyOfAHundredThousandThirdParties) {
  books.Execute(R"(WITH RECURSIVE n(i) AS (SELECT 100000 UNION ALL SELECT i + 1 FROM n WHERE i < 199999)
                   INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) SELECT i, 'Tercero ' || (i * 7) FROM n)");
  pro.IDTERCERO = "187654";
  script.Play(PLIX1::SLCPRO,
              {ExpectHighlighted("187654", 100'000), Type("?Buscar", "1399993"), Press("?Select")});
  EXPECT_EQ(pro.IDTERCERO, "199999");
}

TEST(Lookups, EachListsRowsOfTheSampleBooks) {
  const Books books = Books::Sample();
  ScriptedScreen script(books);
  cbtn = {.COMPROBANTE = "CE", .ANO = "2024"};
  for (void (*lookup)() : {PLIX0::SLCCPCG, PLIX0::SLCNVL, PLIX0::SLCDTS, PLIX0::SLCDTX, PLIX0::BRWCIU,
                           PLIX0::BRWDEP, PLIX0::BRWPUC, PLIX1::BRWCLA, PLIXC::SLCCBT, PLIXC::SLCCBTS,
                           PLIXC::SLCCBTN, PLIXC::SLCCUGH, DWEN0::SLCPGGR}) {
    glo.INDICE = lookup == PLIX0::SLCDTX ? "Ccosto" : books.Query("SELECT MIN(INDICE) FROM DTS").at(0);
    GLOBALREQUEST = Request::Select;
    script.Play(lookup, {Type("?Buscar", "nada de nada"), ExpectRows("?List", {}), Type("?Buscar", ""),
                         Press("?Select")});
    EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  }
}

}  // namespace
}  // namespace talverin::test
