/*
 * Plays scripted steps against two windows, the list of classification rows and the form that
 * edits one row, and then reads the globals they leave behind. Edit starts the form from a record
 * holding nothing but its label, so each play is judged on what its own steps put there.
 */
#include "platform/data/globals.h"
#include "tests/journal/journal_books.h"

namespace talverin::test {
namespace {

class MovementPicker : public JournalTest {
 protected:
  void Edit(const std::string& label, const Steps& steps) {
    // Replacing the whole record drops the bounds of the play before; otherwise the 77 typed for
    // Documento would still stand in DESDE when the Cuenta steps expect it blank.
    qcl = {.CLASIFICA = label};
    screen.Play(Vorb2_FrmQCLMCH, steps);
  }

  ScriptedScreen screen{books};
};

TEST_F(MovementPicker, NamesTheMovementColumnsAndKeepsTheStatement) {
  glo.SQL = Sql("SELECT 1");
  glo.FILTRADO = Filter("SAC:CUENTA = '1'");
  screen.Play(Vorb2_winclaMCH,
              {ExpectRows("?GLO:QCL", {"0|Ubicacion|||MCH.UBICACION", "0|Ccosto|||MCH.CENTROCOSTO",
                                       "0|Depto|||MCH.DEPTO", "0|Tercero|||MCH.IDTERCERO"}),
               Press("?Button2"), Type("?QCL:CNS", "1"), Press("?Button2"), Press("?Button3")});
  EXPECT_EQ(GLOBALRESPONSE, Response::Completed);
  EXPECT_EQ(glo.SQL.text(), "SELECT 1");
  EXPECT_TRUE(glo.FILTRADO.empty());
}

TEST_F(MovementPicker, DatesComeFromTheCalendarAsDayNumbers) {
  const Date day = Date::From(2024, 3, 15);
  Edit("FECHA",
       {ExpectVisible("?QCL:DESDE", false), ExpectEnabled("?loc:Fechadesde", false),
        ExpectShown("?Button4", "C"), Press("?Button3"), ExpectShown("?QCL:DESDE", ""),
        Do([&] { screen.date = day; }), Press("?Button3"), ExpectShown("?loc:fechahasta", "15.03.2024"),
        Do([&] { screen.date.reset(); }), Press("?Button4")});
  // The record holds the day number while the window shows 15.03.2024; the last press, made with
  // no date to pick, must leave HASTA alone.
  EXPECT_EQ(qcl.DESDE, std::to_string(day.number));
  EXPECT_EQ(qcl.HASTA, qcl.DESDE);
}

TEST_F(MovementPicker, EachKindOfRowHasItsOwnLookup) {
  Edit("Documento",
       {ExpectVisible("?loc:Fechadesde", false), Type("?QCL:DESDE", "77"), ExpectShown("?QCL:HASTA", "77")});
  Edit("Cuenta", {Type("?QCL:HASTA", "9"), Choose("413505"), ExpectShown("?QCL:HASTA", "413505"),
                  ExpectShown("?QCL:DESDE", "")});
  Edit("Comprobantes", {Type("?QCL:HASTA", "NM"), Type("?QCL:DESDE", "FV"), Press("?Button4"), Press("?Select"),
                        ExpectShown("?QCL:HASTA", "FV")});
}

}  // namespace
}  // namespace talverin::test
