#include <dlfcn.h>
#include <gmock/gmock.h>

#include <QApplication>
#include <QProgressBar>

#include "host/menu/menu_window.h"
#include "platform/data/drivers/books.h"
#include "platform/data/globals.h"
#include "platform/output/system_devices.h"
#include "platform/runtime/text.h"
#include "tests/desktop/user.h"
#include "tests/support/scripted_screen.h"

namespace talverin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

void OpenMenu() {
  RunMenuWindow("libros.db", "", [](const Procedure& procedure, const Procedure::Arguments& arguments) {
    if (procedure.call) return void(procedure.call(arguments));
    reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, Replace(procedure.name, ":", "_").c_str()))();
  });
}

TEST(Menu, TakesANewUserFromTheTrialBalanceToAPdfAndAWorkbook) {
  using namespace user;
  const Books books = Books::Sample();
  const ScriptedScreen signed_in(books);
  Desktop desktop;
  SystemDevices system;
  UseDevices(&system);
  const Folder& folder = books.output();
  const Act sees_no_progress = [](QWidget&) {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
      EXPECT_FALSE(window->isVisible() && window->findChild<QProgressBar*>()) << "a progress window stands";
    }
  };

  desktop.Play(
      OpenMenu,
      {Types("balance de comp\n"), SeesTitle("Balance de Comprobacion"), Clicks("?Button2"),
       Answers("Diligencie Campos de pantalla"), SeesFocusOn("?CallLookup"), Types("\n"),
       // The period, from its lookup.
       Types("2024"), Hits(Qt::Key_Down), SeesHighlighted("?List", "2024|02|Feb 2024|01.02.2024|29.02.2024"),
       Types("\n"), Sees("?GLO:MES", "02"), Types("\t4"), Clicks("?GLO:CLASIFICADO"), Types("\n"),
       // The classification.
       Hits(Qt::Key_Down), Hits(Qt::Key_Down), Types("\n"), Types("1\t02\t\t"), Types("03\n"),
       SeesHighlighted("?GLO:QCL", "1|Ccosto|02|03|SAC.CENTROCOSTO"), Clicks("?Button3"),
       // The outputs.
       Chooses("?Destino", "Disco"), Hits(Qt::Key_R, Qt::AltModifier), Types(folder / "balance\n"),
       SeesTitle("Vista previa - Balance de Prueba"), Clicks("?Exportacion"), Types(folder / "balance\n"),
       sees_no_progress, Answers("Se exportó a " + folder / "balance.xlsx"), Clicks("?Imprimir"),
       Clicks("?Close"), Clicks("?Close")});
  UseDevices(nullptr);

  const std::string pages = Shell("pdftotext -layout balance.pdf -", folder).out;
  EXPECT_THAT(
      pages, AllOf(HasSubstr("Febrero de 2024"), HasSubstr("Ventas Bogotá"), Not(HasSubstr("Administración"))));
  EXPECT_THAT(Shell("/usr/bin/python3 -c \"import openpyxl; "
                    "print(*openpyxl.load_workbook('balance.xlsx').active.values)\"",
                    folder)
                  .out,
              HasSubstr("Caja general"));
}

// The script has run out by then, so whatever opens over the menu is closed at once.
TEST(Menu, ChangesCompanyAndOpensEveryLine) {
  const Books books = Books::Sample();
  ScriptedScreen script(books);
  std::set<std::string> titles;
  const Step open_all = [&](WindowManager& menu) {
    ListModel &families = *menu.Find("?Familias")->list, &lines = *menu.Find("?Informes")->list;
    for (int family = 0; family < families.Count(); ++family) {
      families.Highlight(family);
      for (int line = 0; line < lines.Count(); ++line) {
        lines.Highlight(line);
        EXPECT_TRUE(titles.insert(lines.Text(line, 0)).second) << lines.Text(line, 0);
        menu.Accept(*menu.default_button());
        EXPECT_EQ(menu.TakeFocusRequest(), nullptr) << lines.Text(line, 0) << " failed";
      }
    }
    script.messages.clear();
    script.reports.clear();
  };
  script.Play(OpenMenu, {ExpectFocus("?Informes"), Type("?Compania", "02"), open_all});
  EXPECT_EQ(glo.CIAUSR, "02");
  for (const Procedure* procedure : Procedures()) {
    EXPECT_TRUE(procedure->kind != Procedure::Kind::Window || titles.contains(procedure->title))
        << procedure->name;
  }
}

class MenuReport : public testing::Test {
 protected:
  void Launch(const Steps& steps, const Procedure::Variant* variant = nullptr) {
    static std::function<void()> launch;
    launch = [&] {
      talverin::Launch({"Informe", &report, variant},
                       [&](const Procedure& called, const Procedure::Arguments& arguments) {
                         calls.push_back(called.name + "(" + Join(arguments, ",") + ") " + glo.ANO + glo.MES +
                                         " " + glo.SQL.text() + std::to_string(glo.QCL.rows().size()));
                         if (called.kind == Procedure::Kind::Window && completes) glo.SQL = Sql("SELECT ");
                         if (called.kind == Procedure::Kind::Dialog) glo.QCL.Add({.CNS = 1});
                         GLOBALRESPONSE = completes ? Response::Completed : Response::Cancelled;
                       });
      if (!report.prepared_by.empty()) script.messages.pop_front();
    };
    script.Play([] { launch(); }, steps);
  }

  const Books books;
  ScriptedScreen script{books};
  Procedure report{.name = "R", .kind = Procedure::Kind::Report, .picker = "Vorb2:wincla"};
  bool completes = true;
  Lines calls;
};

TEST_F(MenuReport, AsksForItsGlobalsAndClassifiesOnlyWhenTicked) {
  report.globals = {{"Año", "GLO:ANO"}, {"Mes", "GLO:MES"}, {"Clasificado ?", "GLO:CLASIFICADO"}};
  report.arguments = {{"Tercero"}, {"Anexo"}};
  const Procedure::Variant variant{"Anexo 2", "A2"};
  Launch({Press("?GLO:MES:Boton"), Choose("2024|02"), Type("?Argumento1", "T"), Type("?GLO:CLASIFICADO", "1"),
          Press("?Reporte"), Do([&] { completes = false; }), Press("?Reporte"), Type("?GLO:CLASIFICADO", "0"),
          Press("?Reporte")},
         &variant);
  EXPECT_THAT(calls, ElementsAre("Vorb2:wincla() 202402 0", "R(T,A2) 202402 1", "Vorb2:wincla() 202402 0",
                                 "R(T,A2) 202402 0"));
}

TEST_F(MenuReport, TakesAMonthOfOneDigitForThatMonthAndRefusesWhatIsNoPeriod) {
  report.globals = {{"Año", "GLO:ANO"}, {"Mes", "GLO:MES"}};
  Launch({Type("?GLO:ANO", "2024"), Type("?GLO:MES", "2"), ExpectShown("?GLO:MES", "02"),
          ExpectRefused("?GLO:MES", "13x"), ExpectRefused("?GLO:MES", "0"), ExpectRefused("?GLO:ANO", "24"),
          Press("?Reporte")});
  EXPECT_THAT(calls, ElementsAre("R() 202402 0"));
}

TEST_F(MenuReport, TakesMonthThirteenOnlyWhereTheBooksHaveThatPeriod) {
  report.globals = {{"Año", "GLO:ANO"}, {"Mes", "GLO:MES"}};
  Launch({Type("?GLO:ANO", "2024"), Type("?GLO:MES", "13"), Press("?Reporte"),
          ExpectMessage("El mes 13 no sirve. La compañía 01 no tiene período 13 en 2024."),
          ExpectFocus("?GLO:MES"),
          Do([&] { books.Execute("INSERT INTO CPC (COMPANIA, ANO, MES) VALUES ('01', '2024', '13')"); }),
          Press("?Reporte")});
  EXPECT_THAT(calls, ElementsAre("R() 202413 0"));
}

TEST_F(MenuReport, RunsOnlyOnAStatementThatItsWindowHasJustLeft) {
  report.prepared_by = "Vorb2:WinRptSACP";
  for (const bool prepared : {true, false}) {
    completes = prepared;
    calls.clear();
    Launch({});
    EXPECT_EQ(calls.size(), prepared ? 2u : 1u);
  }
}

TEST_F(MenuReport, StartsWithoutTheFilterAndOrderThatAnotherWindowLeft) {
  glo.FILTRADO = Filter("SAC:CUENTA = '4'");
  glo.ORDEN = Order("SAC:CUENTA");
  Launch({});
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(glo.FILTRADO.text() + glo.ORDEN.text(), "");
}

TEST(Menu, NeverNamesAServersAddress) {
  for (const char* address :
       {"postgresql://ana:secreto@servidor/libros?password=secreto", "POSTGRES://ana:secreto@servidor/libros",
        "host=servidor password=secreto dbname=l"})
    EXPECT_EQ(ShortNameOf(address), "PostgreSQL") << address;
  EXPECT_EQ(ShortNameOf("/datos/libros.db"), "libros.db");
  EXPECT_EQ(ShortNameOf("/datos/libros=2024.db"), "libros=2024.db");
}

TEST(Menu, SaysSoWhenThereIsNoDisplay) {
  for (const std::string display : {"", "DISPLAY=:9999"}) {
    const Outcome outcome = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " +
                                      display + " talverin --db x.db",
                                  Folder());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "No hay una pantalla en la que abrir el menú. Sin pantalla, use talverin run.\n");
  }
}

}  // namespace
}  // namespace talverin::test
