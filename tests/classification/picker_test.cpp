/*
 * Drives the window where the user picks report classifications, `Vorb2_wincla`, and the editor it
 * opens for a row. The picker fills `glo.QCL` from the dimensions in the books, the editor writes
 * priority and bounds back when accepted, and continuing leaves the rows there for the report.
 * Since that list is global, accepted rows outlast the window, and tests inspect it or open the
 * picker again to see them. `GLOBALRESPONSE` tells whether the user completed or cancelled.
 */
#include "classification/picker.h"

#include <gmock/gmock.h>

#include "tests/classification/codes.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

constexpr const char* kList = "?GLO:QCL";
constexpr const char* kContinue = "?Button3";
constexpr const char* kAccept = "?Button2";
constexpr const char* kPriority = "?QCL:CNS";
constexpr const char* kFrom = "?QCL:DESDE";
constexpr const char* kTo = "?QCL:HASTA";
// Shares its name with `kContinue`, as `kAccept` does with the button that opens the editor; the
// open window decides which is meant.
constexpr const char* kFromButton = "?Button3";
constexpr const char* kToButton = "?Button4";

// Fields are priority, label, lower bound, upper bound and column. Priority 0 means not chosen.
const Lines kFreshRows = {"0|Ubicacion|||SAC.UBICACION", "0|Tercero|||SAC.IDTERCERO",
                          "0|Ccosto|||SAC.CENTROCOSTO", "0|Depto|||SAC.DEPTO"};

Step Edit(std::string label) {
  return [=](WindowManager& picker) {
    Highlight(kList, label, 1)(picker);
    Press("?Button2")(picker);
  };
}

Step ExpectRange(std::string from, std::string to) {
  return [=](WindowManager& editor) {
    ExpectShown(kFrom, from)(editor);
    ExpectShown(kTo, to)(editor);
  };
}

class Picker : public testing::Test {
 protected:
  Books books{kCodes};
  ScriptedScreen user{books};
};

TEST_F(Picker, ListsTheDimensionsInUseInAnyLetterCase) {
  // Sucursales is added before Area but listed after it, so the order is the picker's own. CCOSTO
  // is recognised in capitals and shown as stored, and Banco is not offered.
  books.Execute(
      "DELETE FROM DTR WHERE INDICE = 'Depto'; UPDATE DTR SET INDICE = 'CCOSTO' WHERE INDICE = 'Ccosto';"
      "INSERT INTO DTR VALUES ('Sucursales', 0), ('Area', 1), ('Banco', 0)");
  user.Play(Vorb2_wincla, {ExpectRows(kList, {kFreshRows[0], kFreshRows[1], "0|CCOSTO|||SAC.CENTROCOSTO",
                                              "0|Area|||SAC.AREA", "0|Sucursales|||SAC.SUCURSAL"})});
  std::vector<bool> per_company;
  for (const QCL& row : glo.QCL.rows()) per_company.push_back(row.IND_CIA);
  // Only Ccosto and Area are kept per company; this flag later decides where a code is looked up.
  EXPECT_THAT(per_company, testing::ElementsAre(false, false, true, true, false));
}

TEST_F(Picker, OrdersTheChosenRowsByPriorityAndEmptiesTheStatements) {
  // Filled beforehand so that the check for empty text at the end proves the picker cleared them.
  glo.SQL = Sql("earlier");
  glo.FILTRADO = Filter("earlier");
  glo.ORDEN = Order("earlier");
  // Ubicacion is edited first but gets priority 2, so it ends below Tercero. Rows with priority 0
  // sort ahead of both, and BOG alone becomes the range BOG to BOG.
  user.Play(Vorb2_wincla,
            {Edit("Ubicacion"), ExpectTitle("Asignar Clasificacion"), Type(kPriority, "2"), Type(kFrom, "BOG"),
             Press(kAccept), Edit("Tercero"), Type(kPriority, "1"), Press(kAccept),
             ExpectRows(kList, {kFreshRows[2], kFreshRows[3], "1|Tercero|||SAC.IDTERCERO",
                                "2|Ubicacion|BOG|BOG|SAC.UBICACION"}),
             Press(kContinue)});
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  EXPECT_EQ(glo.QCL.Chosen().size(), 2u);
  EXPECT_EQ(glo.SQL.text() + glo.FILTRADO.text() + glo.ORDEN.text(), "");
}

TEST_F(Picker, WithNoPriorityItWarnsAndStillCompletes) {
  // Pressing and reading the warning share one step, so both act on the same picker.
  user.Play(Vorb2_wincla, {[&](WindowManager& picker) {
              Press(kContinue)(picker);
              ExpectMessage("No Indico Clasificacion")(picker);
            }});
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
}

TEST_F(Picker, CancellingKeepsTheRowsAcceptedSoFarForTheNextTime) {
  // The first cancel drops only the open editor and the second leaves the picker. Depto, accepted
  // earlier, keeps its priority, while Tercero loses what was typed.
  user.Play(Vorb2_wincla, {Edit("Depto"), Type(kPriority, "1"), Press(kAccept), Edit("Tercero"),
                           Type(kPriority, "2"), Type(kFrom, "T1"), Press("?Cancel"), Press("?Cancel")});
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
  user.Play(Vorb2_wincla,
            {ExpectRows(kList, {kFreshRows[0], kFreshRows[1], kFreshRows[2], "1|Depto|||SAC.DEPTO"})});
}

TEST_F(Picker, WithoutTheRightItDoesNotComplete) {
  // The right to open the window comes from this table. Without it the picker ends before listing
  // anything.
  books.Execute("DELETE FROM PER");
  Vorb2_wincla();
  EXPECT_EQ(GLOBALRESPONSE, Response::Cancelled);
  EXPECT_TRUE(glo.QCL.empty());
}

TEST_F(Picker, TheEditorChecksEachKindOfCodeInItsOwnTable) {
  const struct {
    // The unknown codes are near misses: A exists, but as a cost centre and not as a location, and
    // C exists only for company 02. A check that ignored the table or the company would accept
    // them.
    const char *label, *known, *unknown, *other;
  } kCases[] = {{"Tercero", "T1", "T9", "T2"}, {"Ubicacion", "BOG", "A", "CAL"}, {"Ccosto", "A", "C", "B"}};
  for (const auto& [label, known, unknown, other] : kCases) {
    SCOPED_TRACE(label);
    // With Tercero: T9 is given up and stays alone, T1 fills both ends, and choosing T2 then
    // changes only the lower one, giving T2 to T1. Each part ends by cancelling, so the next
    // starts with empty bounds and the rows are fresh at the end.
    user.Play(Vorb2_wincla,
              {// The lower bound, given up on, known, and chosen.
               Edit(label), Type(kFrom, ""), ExpectRange("", ""), Type(kFrom, unknown), CloseWindow(),
               ExpectFocus(kFrom), ExpectRange(unknown, ""), Type(kFrom, known), ExpectRange(known, known),
               Type(kFrom, unknown), Choose(other), ExpectRange(other, known), Press("?Cancel"),
               // The upper bound never fills the lower one.
               Edit(label), Type(kTo, unknown), Choose(other), ExpectRange("", other), Press(kToButton),
               Choose(known), ExpectRange("", known), Press("?Cancel"),
               // The lower bound's button fills an empty upper bound, whatever its lookup answers.
               Edit(label), Press(kFromButton), Choose(other), ExpectRange(other, other), Type(kTo, ""),
               Press(kFromButton), CloseWindow(), ExpectRange(other, other), Press("?Cancel"),
               ExpectRows(kList, kFreshRows)});
  }
}

TEST_F(Picker, SecurityLocksTheEditorsControls) {
  // Selecting from `PER` gives the new rows the same application and group as the rights already
  // in the books, so the lock applies to this user.
  books.Execute(
      "INSERT INTO SPR SELECT APLICACION, 'Vorb2:FrmQCL', '1' FROM PER;"
      "INSERT INTO SCC SELECT APLICACION, 'Vorb2:FrmQCL', GRUPO, '?QCL:HASTA', '1D' FROM PER");
  // Neither a lower bound typed nor one chosen fills the locked upper one.
  user.Play(Vorb2_wincla, {Edit("Tercero"), ExpectEnabled(kTo, false), ExpectEnabled(kFrom), Type(kFrom, "T1"),
                           ExpectRange("T1", ""), Press(kFromButton), Choose("T2"), ExpectRange("T2", "")});
}

}  // namespace
}  // namespace talverin::test
