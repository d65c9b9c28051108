/*
 * Plays scripted sessions on the catalogue report windows and checks what they show, which report
 * they open and what they leave in the globals. A test hands `user.Play` a window procedure and a
 * list of steps, which run in order against the window that is open at that moment. Order and
 * filter text are read from `glo` and the closing answer from `GLOBALRESPONSE`. Several tests open
 * a second window in the same test on purpose, to see which globals start afresh and which carry
 * over.
 */
#include "platform/data/globals.h"
#include "reports/catalogues/procedures.h"
#include "tests/catalogues/master_data.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr const char* kFrom = "?QCL:DESDE";
constexpr const char* kTo = "?QCL:HASTA";
// The same control name means different things by window: on the list `?Button3` continues to the
// report, in the row editor it belongs to the lower bound. A script therefore has to be read with
// the open window in mind.
constexpr const char* kFromButton = "?Button3";
constexpr const char* kToButton = "?Button4";

// The label is captured by value because the step runs long after this function has returned.
Step EditRow(std::string label) {
  return [=](WindowManager& window) {
    // The highlight has to come first, since the button edits whichever row is highlighted.
    Highlight("?GLO:QCL", label, 1)(window);
    Press("?Button2")(window);
  };
}

// Only right while the row editor is open; on the list the same button opens the editor instead.
Step AcceptRow() { return Press("?Button2"); }
Step Continue() { return Press("?Button3"); }

// The comparison waits inside `Do` until the play reaches it. Reading `glo` while the step list is
// being built would see the values from before the run.
Step ExpectHandedOver(std::string order, std::string filter) {
  return Do([=] {
    EXPECT_EQ(glo.ORDEN.text(), order);
    EXPECT_EQ(glo.FILTRADO.text(), filter);
  });
}

// Compares the whole list, so a missing, extra or misplaced entry fails.
Step ExpectChoices(std::string list, Lines choices) {
  return [=](WindowManager& window) { EXPECT_EQ(window.Find(list)->choices, choices); };
}

class CatalogueWindows : public testing::Test {
 protected:
  // Must stay above `user`, which is built from it: members are initialised in the order of their
  // declaration.
  Books books{kMasterData};
  ScriptedScreen user{books};
};

// The first run has no row with a priority, so it warns but still opens the report, with the base
// order and an empty filter. The second run, from the same window, must show the chosen rows
// sorted by priority and not by the order of editing: Ciudad is edited first with 2, Regimen del
// Iva second with 1, and the latter leads both texts.
TEST_F(CatalogueWindows, EachRunBuildsItsFilterAnewInOrderOfPriority) {
  // Ciudad gets only a lower bound, which is copied to the empty upper one, hence 05001 on both
  // sides. For the other row the upper bound is typed first, so the later 'A' finds it filled and
  // leaves it alone. Its quote is doubled in the filter: d' becomes 'd'''.
  user.Play(
      Vorb2_winclaPRO,
      {Continue(), ExpectMessage("No Indico Clasificacion"), ExpectReport("Vorb2:RptPRO"),
       ExpectHandedOver("Pro:cia", ""), EditRow("Ciudad"), Type("?QCL:CNS", "2"), Type(kFrom, "05001"),
       AcceptRow(), EditRow("Regimen del Iva"), Type("?QCL:CNS", "1"), Type(kTo, "d'"), Type(kFrom, "A"),
       AcceptRow(), Continue(), ExpectReport("Vorb2:RptPRO"),
       ExpectHandedOver("Pro:cia,PRO:REGIMENIVA,PRO:CIUDAD",
                        "(PRO:REGIMENIVA >= 'A' AND PRO:REGIMENIVA <= 'd''' And PRO:CIUDAD >= '05001' AND "
                        "PRO:CIUDAD <= '05001')")});
  // Another window after a filtered run: its rows open with priority 0 and no bounds, and the
  // filter left by the previous window is gone.
  user.Play(Vorb2_winclaCIU, {ExpectRows("?GLO:QCL", {"0|Codigo|||CIU:CIUDAD", "0|Nombre|||CIU:NOMBRE",
                                                      "0|Departamento|||CIU:DPTO", "0|Pais|||DEP:PAIS"}),
                              Continue(), ExpectMessage("No Indico Clasificacion"),
                              ExpectReport("Vorb2:RptCIU"), ExpectHandedOver("CIU:CIUDAD", "")});
}

TEST_F(CatalogueWindows, ARunLeavesTheAnswerCompletedUnlessTheWindowIsThenCancelled) {
  // Steps are plain values, so the same two serve in more than one script.
  const Step warning = ExpectMessage("No Indico Clasificacion"), report = ExpectReport("Vorb2:RptCIU");
  // Closing the window after a report keeps the answer that the run gave.
  user.Play(Vorb2_winclaCIU, {Continue(), warning, report, CloseWindow()});
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  // The same run followed by the cancel button ends as cancelled, although a report was opened.
  user.Play(Vorb2_winclaCIU, {Continue(), warning, report, Press("?Cancel")});
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
  // No report ran here, so the same closing step that left Completed in the first case now answers
  // Cancelled.
  user.Play(Vorb2_winclaCIU, {CloseWindow()});
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
}

TEST_F(CatalogueWindows, AccountOptionsStartAfreshButThePageBreakStays) {
  // The detail box is hidden at first, so the report type has to change to Detallado before the
  // script types into the box.
  user.Play(Vorb2_winclaCUE, {ExpectVisible("?GLO:DETALLE_IN", false), Type("?GLO:TIP_INF", "Detallado"),
                              Type("?GLO:DETALLE_IN", "1"), Type("?GLO:SALTO", "1")});
  user.Play(Vorb2_winclaCUE,
            {ExpectShown("?GLO:TIP_INF", "Resumido"), ExpectVisible("?GLO:DETALLE_CI", false)});
  // Read after the second opening, which is what resets the detail option. The page break was set
  // in the first window and is still on.
  EXPECT_FALSE(glo.DETALLE_IN);
  EXPECT_TRUE(glo.SALTO);
}

// A button's caption is the code that a press would put in its field. Pressing swaps the two, and
// a field holding neither code is left as it is.
TEST_F(CatalogueWindows, ButtonsSwitchBetweenTheTwoCodesOfAnAccountField) {
  // Naturaleza starts at DB with CR on the button; one press gives CR in the field and DB on the
  // button, while the upper bound stays DB. The typed x survives its press. For Tipo the captions
  // are the short S and D but the field gets Suma or Detalle, and SUMA counts as Suma, so the next
  // press moves on to Detalle. Reopening Naturaleza shows DB again, even though it was accepted
  // with CR.
  user.Play(Vorb2_winclaCUE, {EditRow("Naturaleza"),
                              ExpectShown(kFrom, "DB"),
                              ExpectShown(kToButton, "CR"),
                              Press(kFromButton),
                              ExpectShown(kFrom, "CR"),
                              ExpectShown(kFromButton, "DB"),
                              ExpectShown(kTo, "DB"),
                              Type(kTo, "x"),
                              Press(kToButton),
                              ExpectShown(kTo, "x"),
                              ExpectShown(kToButton, "CR"),
                              AcceptRow(),
                              EditRow("Tipo"),
                              ExpectShown(kToButton, "S"),
                              Press(kToButton),
                              ExpectShown(kTo, "Suma"),
                              ExpectShown(kToButton, "D"),
                              Type(kTo, "SUMA"),
                              Press(kToButton),
                              ExpectShown(kTo, "Detalle"),
                              CloseWindow(),
                              EditRow("Naturaleza"),
                              ExpectShown(kFrom, "DB")});
}

TEST_F(CatalogueWindows, OnlyAnUnknownCodeOpensTheLookup) {
  // Giving up the lookup keeps the typed 1, returns to the field and leaves the upper bound empty;
  // choosing 08001 fills both. Departamento takes 05999 without a lookup and copies it across. In
  // Pais the lookup opens only from the button, and choosing 90 puts the name Bolivia in the
  // field, not the code.
  user.Play(Vorb2_winclaCIU, {EditRow("Codigo"),
                              Type(kFrom, "1"),
                              ExpectTitle("Ciudades"),
                              CloseWindow(),
                              ExpectFocus(kFrom),
                              ExpectShown(kFrom, "1"),
                              ExpectShown(kTo, ""),
                              Type(kFrom, "2"),
                              Choose("08001"),
                              ExpectShown(kTo, "08001"),
                              CloseWindow(),
                              EditRow("Departamento"),
                              Type(kFrom, "05999"),
                              ExpectShown(kTo, "05999"),
                              CloseWindow(),
                              EditRow("Pais"),
                              Type(kFrom, "A"),
                              Press(kToButton),
                              Choose("90"),
                              ExpectShown(kFrom, "A"),
                              ExpectShown(kTo, "Bolivia")});
  // Codigo is checked against the accounts, while Nombre accepts any text and copies it to the
  // upper bound.
  user.Play(Vorb2_winclaCUE, {EditRow("Codigo"), Type(kFrom, "2"), ExpectTitle("Cuentas"), Choose("4135"),
                              CloseWindow(), EditRow("Nombre"), Type(kFrom, "Z"), ExpectShown(kTo, "Z")});
}

TEST_F(CatalogueWindows, APickedThirdPartyGivesTheRowsOwnFieldAndIsListed) {
  user.device = DeviceChoice{.destination = "Impresora"};
  // The same third party is chosen in all four cases; what differs is the field of it that becomes
  // the bound. The first of each pair is the row to edit, so it is spelled as in the window.
  const std::pair<const char*, const char*> cases[] = {{"Razon Social", "Comercializadora de"},
                                                       {"Nit", "800"},
                                                       {"Representate Legal", "Ana Peña"},
                                                       {"Tercero", "T1"}};
  for (const auto& [label, bound] : cases) {
    user.Play(Vorb2_winclaPRO,
              {EditRow(label), Type("?QCL:CNS", "1"), Press(kFromButton), Choose("T1"), ExpectShown(kTo, bound),
               AcceptRow(), Continue(), ExpectReport("Vorb2:RptPRO")});
    // The label names the failing case, as all four share these lines.
    EXPECT_THAT(user.pages.at(0), Contains(StartsWith("T1|"))) << label;
    // A total of 1 shows that the filter let through the chosen third party and no other.
    EXPECT_THAT(user.pages.at(0), Contains("TOTALES DE REGISTROS >>>|1")) << label;
  }
}

TEST_F(CatalogueWindows, TheKindOfTableDecidesTheListHoweverLong) {
  Lines every_table{"Ccosto", "Depto"};
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    every_table.push_back(std::string("Tabla de nombre ") + letter);
    // Tables A to Y get 0 and Z gets 2. The 2 is what puts Z on the list per company as well as on
    // the full one.
    books.Execute("INSERT INTO DTR VALUES ('" + every_table.back() + "', " + (letter == 'Z' ? "2)" : "0)"));
  }
  // Added last because the window lists the tables alphabetically.
  every_table.push_back("Ubicacion");
  // Switching the type shortens the list to two entries. Ubicacion is not among them, so the
  // selection falls back to the first, Ccosto, and the same button now opens the other report.
  user.Play(Vorb2_WinRptDTX,
            {ExpectChoices("?GLO:INDICE", every_table), Type("?GLO:INDICE", "Ubicacion"), Press("?Button2"),
             ExpectReport("Vorb2:RptDTS"), Type("?LOC:TP_TABLA", "Por Compania"),
             ExpectChoices("?GLO:INDICE", {"Ccosto", "Tabla de nombre Z"}),
             ExpectShown("?GLO:INDICE", "Ccosto"), Press("?Button2"), ExpectReport("Vorb2:RptDTX")});
}

TEST_F(CatalogueWindows, ARangeNeedsBothCodesAndOutlivesItsWindow) {
  // The bounds stay hidden until the range option is set. An empty range is refused and the focus
  // moves to the lookup button; then 06 opens the lookup and choosing 08 fills both ends.
  user.Play(Vorb2_WinRptDEP,
            {ExpectVisible("?glo:desde", false), Type("?GLO:TODAS_CUE", "1"), Type("?GLO:CLASIFICA", "Pais"),
             Press("?Button2"), ExpectMessage("Debe Indicar Campos de Pantalla "), ExpectFocus("?CallLookup"),
             Type("?glo:desde", "06"), Choose("08"), Press("?Button2"), ExpectReport("Vorb2:RptDEP"),
             ExpectHandedOver("dep:pais", "clip(dep:dpto) >= '08' AND clip(dep:dpto) <= '08'")});
  // The bounds are globals, so 08 is still there in the next window. Its field is hidden, though,
  // and the filter stays empty.
  user.Play(Vorb2_WinRptCIU,
            {ExpectVisible("?glo:hasta", false), ExpectShown("?glo:hasta", "08"), Press("?Button2"),
             ExpectReport("Vorb2:RptCiudades"), ExpectHandedOver("ciu:ciudad", "")});
}

TEST_F(CatalogueWindows, TheFirstPeriodFillsAnEmptyFinalOneAndAMonthLeavesItsYear) {
  // Choosing 2024|01 also fills the empty final period. Choosing 2023|11 from the year then
  // changes year and month but leaves the final year at 2024, as it is no longer empty. From the
  // month field only the month is taken: 2024|02 gives month 02 and the year stays 2023. Emptying
  // the final month at the end does not stop the report.
  user.Play(Vorb2_WinRptCPC, {ExpectVisible("?glo:mes_final", false),
                              Type("?GLO:TODAS_CUE", "1"),
                              Press("?Button2"),
                              ExpectMessage("Error: Debe Indicar los Periodos Contables "),
                              ExpectFocus("?CallLookup:2"),
                              Press("?CallLookup"),
                              Choose("2024|01"),
                              ExpectShown("?glo:mes_final", "01"),
                              Type("?GLO:ANO", "2023"),
                              Choose("2023|11"),
                              ExpectShown("?GLO:MES", "11"),
                              ExpectShown("?glo:ano_final", "2024"),
                              Type("?glo:mes_final", "03"),
                              Type("?GLO:MES", "07"),
                              CloseWindow(),
                              ExpectFocus("?GLO:MES"),
                              Type("?GLO:MES", "08"),
                              Choose("2024|02"),
                              ExpectShown("?GLO:ANO", "2023"),
                              ExpectShown("?GLO:MES", "02"),
                              Type("?glo:mes_final", ""),
                              Press("?Button2"),
                              ExpectReport("Vorb2:RptCPC")});
}

}  // namespace
}  // namespace talverin::test
