/*
 * Checks the builders that turn the rows chosen in `glo.QCL` into three texts: the fields to break
 * on, the value of the current break and its descriptions. Tests fill the rows with `Choose`, run
 * a builder through `Built` and compare the three texts. `VORB2_DISRMPTO` and its copy read the
 * record `sac`; `VORB2_DISRMPTOMCH` reads `mch` but relies on the breaks that one of the others
 * worked out, so it has to run after them. The last test covers `CHGTBL`, which swaps the table in
 * a column's name.
 */
#include <gmock/gmock.h>

#include "classification/break_queue.h"
#include "platform/data/globals.h"
#include "platform/data/tables.h"
#include "tests/classification/codes.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;

const QCL kLocation{.CNS = 1, .CLASIFICA = "Ubicacion", .CAMPO = "SAC.UBICACION"};
const QCL kThirdParty{.CNS = 2, .CLASIFICA = "Tercero", .CAMPO = "SAC.IDTERCERO"};
const QCL kCostCentre{.CNS = 3, .CLASIFICA = "Ccosto", .CAMPO = "SAC.CENTROCOSTO", .IND_CIA = true};

class BreakBuilder : public testing::Test {
 protected:
  BreakBuilder() {
    // `QUI` is global, so entries added by one test would otherwise reach the next.
    QUI.clear();
    // The two records differ in each code they share, so a result shows which one was read: AT1BOG
    // from here, BT2CAL from `mch`.
    sac = {.UBICACION = "BOG", .CUENTA = "1305", .IDTERCERO = "T1", .CCOSTO = "A", .SUCURSAL = "S1"};
    mch = {.UBICACION = "CAL", .IDTERCERO = "T2", .CCOSTO = "B", .SUCURSAL = "S2"};
  }

  static Lines Built(void (*builder)()) {
    // Old text in each global makes a builder that leaves one untouched fail.
    glo.CAMRPMTO = glo.RPMTO = glo.DESCPMTO = glo.STRING99 = "earlier";
    builder();
    EXPECT_EQ(glo.STRING99, "Definida");
    return {glo.CAMRPMTO, glo.RPMTO, glo.DESCPMTO};
  }

  // Replaces the earlier choice, since the list is global and `Add` alone would extend it.
  static void Choose(std::initializer_list<QCL> rows) {
    glo.QCL.Free();
    for (const QCL& row : rows) glo.QCL.Add(row);
  }

  Books books{kCodes};
  ScriptedScreen user{books};
};

TEST_F(BreakBuilder, BreaksInTheOrderOfTheLabelsOnceForEach) {
  // Priorities run 3, 2, 1 against the alphabet, so the result proves that labels decide the
  // order. The repeated location counts once, and Area, with no priority, is left out.
  Choose({kLocation, kThirdParty, kCostCentre, kLocation, {.CLASIFICA = "Area", .CAMPO = "SAC.AREA"}});
  EXPECT_THAT(Built(VORB2_DISRMPTO),
              ElementsAre("SAC.CENTROCOSTO,SAC.IDTERCERO,SAC.UBICACION", "AT1BOG", ",Norte,Niño & Cía,Bogotá"));
  EXPECT_THAT(Built(VORB2_DISRMPTOMCH),
              ElementsAre("SAC.CENTROCOSTO,SAC.IDTERCERO,SAC.UBICACION", "BT2CAL", ",Sur,D'Luca,Cali"));
}

TEST_F(BreakBuilder, WithNothingChosenAllIsEmpty) {
  Choose({kLocation});
  // A row is chosen, but no other builder has run since, so there are no breaks to use.
  EXPECT_THAT(Built(VORB2_DISRMPTOMCH), ElementsAre("", "", "")) << "it never reads the classification itself";
  // Leaves real breaks behind, so the empty results below show that they are cleared.
  VORB2_DISRMPTO();
  Choose({});
  for (void (*builder)() : {VORB2_DISRMPTO, VORB2_DISRMPTOCOPY, VORB2_DISRMPTOMCH})
    EXPECT_THAT(Built(builder), ElementsAre("", "", ""));
}

TEST_F(BreakBuilder, WhatTheBooksLackKeepsItsCommaAndBreaksNothing) {
  // T9 is in no table and cost centre C belongs to company 02 only. Both still enter the break
  // value, but their descriptions are empty after the comma.
  sac.IDTERCERO = "T9";
  sac.CCOSTO = "C";
  Choose({kThirdParty, kCostCentre, kLocation});
  EXPECT_THAT(Built(VORB2_DISRMPTO), ElementsAre(testing::_, "CT9BOG", ",,,Bogotá"));
  // Banco has no value to break on. Its field is still listed, yet the whole value comes out
  // empty, BOG included.
  Choose({kLocation, {.CNS = 1, .CLASIFICA = "Banco", .CAMPO = "SAC.BANCO"}});
  EXPECT_THAT(Built(VORB2_DISRMPTO), ElementsAre("SAC.BANCO,SAC.UBICACION", "", ",,Bogotá"));
}

TEST_F(BreakBuilder, DescriptionsStopAt255Characters) {
  books.Execute(
      "UPDATE PRO SET RAZONSOCIAL = PRINTF('%.200c', 'x'); UPDATE DTS SET DESCRIPCION = PRINTF('%.150c', 'y')");
  Choose({kLocation, kThirdParty});
  // Commas count too: 1 + 200 + 1 + 53 makes 255, so the second description loses 97 of its 150
  // characters.
  EXPECT_EQ(Built(VORB2_DISRMPTO).back(), "," + std::string(200, 'x') + "," + std::string(53, 'y'));
}

TEST_F(BreakBuilder, TheCopyAddsTheDimensionsThatTheAccountCarries) {
  // Only the rows for company 01 and account 1305 count, which drops Areas and Deptos. Ccosto is
  // already chosen and is not repeated, and Banco adds nothing.
  books.Execute(R"(
    INSERT INTO DTR VALUES ('Sucursal', 1);
    INSERT INTO DTX VALUES ('Sucursal', 'S1', '01', 'Centro'), ('Sucursal', 'S2', '01', 'Playa');
    INSERT INTO CUI (COMPANIA, CUENTA, INDICE) VALUES
      ('01', '1305', 'Ubicaciones'), ('01', '1305', 'Terceros'), ('01', '1305', 'Sucursales'), ('01', '1305', 'Ccosto'),
      ('01', '1305', 'Banco'), ('01', '1310', 'Areas'), ('02', '1305', 'Deptos'))");
  Choose({kCostCentre});
  // The chosen row stays in front; the added ones follow alphabetically.
  EXPECT_THAT(Built(VORB2_DISRMPTOCOPY),
              ElementsAre("SAC.CENTROCOSTO,SAC:sucursales,SAC:IDTERCERO,SAC:Ubicacion", "AS1T1BOG",
                          ",Norte,Centro,Niño & Cía,Bogotá"));
  EXPECT_EQ(QUI.at("Ubicaciones").DESDE + ".." + QUI.at("Ubicaciones").HASTA, "BOG..BOG");
  // Added fields change their table to MCH, while the chosen one keeps its SAC name.
  EXPECT_THAT(Built(VORB2_DISRMPTOMCH),
              ElementsAre("SAC.CENTROCOSTO,MCH:sucursales,MCH:idtercero,MCH:Ubicacion", "BS2T2CAL",
                          ",Sur,Playa,D'Luca,Cali"));
}

TEST_F(BreakBuilder, TheCopyBreaksOnEachOfItsNames) {
  // One distinct letter for each field, so the value acdgpsu spells out the order. The subgroup
  // uses u because s is the section.
  sac = {.CUENTA = "1305",
         .CCOSTO = "c",
         .AREA = "a",
         .DPTO = "d",
         .GRUPO = "g",
         .SUBGRUPO = "u",
         .PRODUCTO = "p",
         .SECCION = "s"};
  books.Execute(R"(INSERT INTO CUI (COMPANIA, CUENTA, INDICE) SELECT '01', '1305', column1
    FROM (VALUES ('Areas'), ('Ccosto'), ('DEPTOS'), ('Grupos'), ('Productos'), ('Secciones'), ('SubGrupos')))");
  EXPECT_THAT(Built(VORB2_DISRMPTOCOPY),
              ElementsAre("SAC:Area,SAC:CentroCosto,SAC:Depto,SAC:grupo,SAC:Producto,SAC:seccion,SAC:Subgrupo",
                          "acdgpsu", ",,,,,,,"));
}

TEST(ChangeTable, NamesTheColumnInAnotherTable) {
  EXPECT_STREQ(CHGTBL("mch", "sac.ccosto"), "MCH.CCOSTO");
  EXPECT_STREQ(CHGTBL("mch ", "CCOSTO  "), "MCH.CCOSTO");
  EXPECT_STREQ(CHGTBL("mch", "a.b.c"), "MCH.B.C");
  // The result is cut at 60 characters: 4 for the new prefix and 56 of the 70.
  EXPECT_EQ(CHGTBL("mch", std::string(70, 'x').c_str()), "MCH." + std::string(56, 'X'));
  EXPECT_EQ(Books().RunRaw("CHGTBL --arg mch --arg SAC.UBICACION --output nada.txt").out, "MCH.UBICACION\n");
}

}  // namespace
}  // namespace talverin::test
