#include <gmock/gmock.h>

#include "tests/support/books.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kFebruary = "Vorb2:WinRptSACP --set GLO:ANO=2024 --set GLO:MES=02 ";
constexpr const char* kCaptions = "NOMBRE DE LA CUENTA";
constexpr const char* kMovementCaptions = "Comprobante|Docto.|Fecha|Ref.|Detalle|Débitos|Créditos";

// Two sales on credit, one of them to a project, and a payment, in two cost centres.
constexpr const char* kSales = R"(
  INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA, TIPO) VALUES
    ('01', '1', 'Activo', 'Suma'), ('01', '1305', 'Clientes', 'Suma'), ('01', '130505', 'Nacionales', 'Detalle'),
    ('01', '4', 'Ingresos', 'Suma'), ('01', '5', 'Gastos', 'Suma');
  INSERT INTO CUI (COMPANIA, CUENTA, INDICE) VALUES ('01', '130505', 'Tercero');
  INSERT INTO PRO (IDTERCERO, RAZONSOCIAL) VALUES ('T1', 'Niño & Cía'), ('T2', 'D''Luca');
  INSERT INTO DTX VALUES ('Ccosto', 'A', '01', 'Norte'), ('Ccosto', 'B', '01', 'Sur'), ('Ccosto', 'A', '02', 'Otra');
  INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, SALDOINICIAL, DEBITOS, CREDITOS) VALUES
    ('01', '2024', '02', '1', '', 'A', '', 50, 1300.10, 0), ('01', '2024', '02', '1', '', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '1305', '', 'A', '', 50, 1300.10, 0), ('01', '2024', '02', '1305', '', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '130505', 'T1', 'A', '', 50, 1000.10, 0),
    ('01', '2024', '02', '130505', 'T1', 'A', 'P1', 0, 300, 0),
    ('01', '2024', '02', '130505', 'T2', 'B', '', 0, 0, 20),
    ('01', '2024', '02', '4', '', 'A', '', -50, 20, 1300.10), ('01', '2024', '02', '5', '', 'A', '', 0.4, 0.3, 0),
    ('01', '2024', '01', '1', '', 'A', '', 0, 50, 0), ('02', '2024', '02', '1', '', 'A', '', 9, 9, 9);
  INSERT INTO MCH (COMPANIA, ANO, MES, CUENTA, IDTERCERO, CCOSTO, PROYECTO, COMPROBANTE, DOCUMENTO, FECHACTABLE,
                   REFERENCIA1, DETALLE, TIPO, VALOR) VALUES
    ('01', '2024', '02', '130505', 'T1', 'A', 'P1', 'FV', '000002', '20240229', 'F2', 'Obra', 'DB', 300),
    ('01', '2024', '02', '130505', 'T1', 'A', '', 'FV', '000001', '20240201', 'F1', 'Venta', 'DB', 1000.10),
    ('01', '2024', '02', '130505', 'T2', 'B', '', 'RC', '000001', '20240210', 'R1', 'Abono', 'CR', 20),
    ('02', '2024', '02', '130505', 'T1', 'A', '', 'FV', '000001', '20240201', 'F1', 'Ajena', 'DB', 9);
)";

constexpr const char* kSale = "FV|000001|01.02.2024|F1|Venta|1,000.10|0.00";
constexpr const char* kProjectSale = "FV|000002|29.02.2024|F2|Obra|300.00|0.00";
constexpr const char* kPayment = "RC|000001|10.02.2024|R1|Abono|0.00|20.00";

class TrialBalance : public testing::Test {
 protected:
  Lines Body(const std::string& words) {
    const ReportRun run = books.Run(kFebruary + words);
    EXPECT_EQ(run.status, 0) << run.errors;
    return run.Body(kCaptions);
  }

  Lines Detailed(const std::string& words) {
    return Body(
        "--set GLO:TIP_INF=Detallado --set GLO:TODAS_CUE=1 --set GLO:CUENTA=130505 --set GLO:CUENTA1=130505 " +
        words);
  }

  Books books{kSales};
};

TEST_F(TrialBalance, SummaryGoesDownToTheLevelAndTotalsTheClasses) {
  const ReportRun run = books.Run(kFebruary + std::string("--set GLO:NVL=3"));
  ASSERT_EQ(run.pages.size(), 1u) << run.errors;
  EXPECT_THAT(
      run.pages[0],
      ElementsAre("Andina S.A.S.|900123456-7|Pagina 1", "Balance de Prueba|Fecha : 15.01.2025",
                  "Período 2024 02|Hora : 14.05.09", HasSubstr("Sistema - Talverin|Fecha : Febrero de 2024|"),
                  "Ref - Vorb2:RptSACP", "CUENTA|NOMBRE DE LA CUENTA|SALDO INICIAL|DEBITOS|CREDITOS|SALDO",
                  "1|Activo|50.00|1,300.10|20.00|1,330.10", "1305|Clientes|50.00|1,300.10|20.00|1,330.10",
                  "4|Ingresos|(50.00)|20.00|1,300.10|(1,330.10)", "TOTALES ...|1,320.10|1,320.10",
                  "Hoja 1 de 1"));
}

TEST_F(TrialBalance, CentsAloneCountAsZeroUnlessZerosAreWanted) {
  EXPECT_THAT(Body("--set GLO:NVL=1 --set GLO:IMPRIMECEROS=1 --set GLO:TODAS_CUE=1 --set GLO:CUENTA=5 "
                   "--set GLO:CUENTA1=5"),
              ElementsAre("5|Gastos|0.40|0.30|0.00|0.70", "TOTALES ...|0.30|0.00"));
}

TEST_F(TrialBalance, ClassifiedSummarySumsOnlyTheRangeTypedInAnyCase) {
  EXPECT_THAT(Body("--set GLO:NVL=3 --classify ccosto=b..c"),
              ElementsAre(",B", "Ccosto : B|Sur", "1|Activo|0.00|0.00|20.00|(20.00)",
                          "1305|Clientes|0.00|0.00|20.00|(20.00)", "TOTALES ...|0.00|20.00"));
}

TEST_F(TrialBalance, DetailedAccountLineSumsItsRowsAndListsEachMovementOnce) {
  EXPECT_THAT(Detailed("--set GLO:NVL=4"),
              ElementsAre("130505|Nacionales|50.00|1,300.10|20.00|1,330.10", "Movimientos :|Nacionales",
                          kMovementCaptions, kSale, kProjectSale, kPayment, "TOTALES ...|0.00|0.00"));
}

TEST_F(TrialBalance, LevelFiveNamesFurtherRowsByTheirThirdParty) {
  EXPECT_THAT(
      Detailed("--set GLO:NVL=5"),
      ElementsAre("130505|Nacionales|50.00|1,000.10|0.00|1,050.10", "Movimientos :|Nacionales",
                  kMovementCaptions, kSale, kProjectSale, "130505|T1 Niño & Cía|0.00|300.00|0.00|300.00",
                  "130505|T2 D'Luca|0.00|0.00|20.00|(20.00)", kPayment, "TOTALES ...|0.00|0.00"));
}

TEST_F(TrialBalance, EachGroupHasItsOwnAccountLineAndMovements) {
  books.Execute("DELETE FROM CUI");
  EXPECT_THAT(
      Detailed("--set GLO:NVL=4 --classify Ccosto=A..B"),
      ElementsAre(",A", "Ccosto : A|Norte", "130505|Nacionales|50.00|1,300.10|0.00|1,350.10",
                  "Movimientos :|Nacionales", kMovementCaptions, kSale, kProjectSale, ",B", "Ccosto : B|Sur",
                  "130505|Nacionales|0.00|0.00|20.00|(20.00)", kPayment, "TOTALES ...|0.00|0.00"));
}

TEST_F(TrialBalance, MovementsWithADimensionThatTheBalancesLackAreNotLost) {
  books.Execute("UPDATE MCH SET UBICACION = 'BOG'");
  EXPECT_THAT(Detailed("--set GLO:NVL=4 --classify Ubicacion=..Z"),
              testing::IsSupersetOf({kSale, kProjectSale, kPayment}));
}

TEST_F(TrialBalance, TextFileHoldsTheLastValuesInOneLine) {
  const std::string account =
      "Nacionales,-00000000020.00,000000000000.00,130505,000000000000.00,000000000020.00,";
  books.Execute("DELETE FROM SAC WHERE CCOSTO = 'A'");
  EXPECT_THAT(books.TextFile(kFebruary + std::string("--set GLO:NVL=4 --set GLO:TIP_INF=Detallado")),
              ElementsAre(account + account +
                          ",Nacionales,Movimientos :,Comprobante,Detalle,Débitos,Créditos,Fecha,Docto.,Ref.,"
                          "000000000000.00,000000000020.00,Abono,000001,R1,10.02.2024,RC,Tercero :,D'Luca,"
                          "TOTALES ...,000000000000.00,000000000020.00,"));
}

TEST_F(TrialBalance, StoredCodesAreNeverCutOrReadAsSql) {
  books.Execute(R"(
    INSERT INTO CUE (COMPANIA, CUENTA, NOMCUENTA) VALUES ('01', '9'' OR ''1''=''1 -- ñ? 1234567890', 'Rara');
    INSERT INTO SAC (COMPANIA, ANO, MES, CUENTA, DEBITOS) SELECT '01', '2024', '02', MAX(CUENTA), 7 FROM CUE;
    UPDATE NVL SET LONGITUD = 40;)");
  EXPECT_THAT(
      Body("--set GLO:NVL=1 --set GLO:TODAS_CUE=1 --set \"GLO:CUENTA=9'\" --set \"GLO:CUENTA1=9';DROP\""),
      ElementsAre("9' OR '1'='|Rara|0.00|7.00|0.00|7.00", "TOTALES ...|0.00|0.00"));
}

}  // namespace
}  // namespace talverin::test
