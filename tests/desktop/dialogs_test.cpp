/*
 * Operates the real desktop dialogs with keys and clicks: choice of device, export, calendar,
 * progress and print preview, and finally the opening of a document. `desktop.Play` runs a
 * callable that opens a dialog and performs the listed acts on it in order; results are captured
 * by reference and checked once it returns. Tests about remembered settings open the same dialog
 * again with the same settings file and expect the earlier choice.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "platform/desktop/device_window.h"
#include "platform/desktop/export_window.h"
#include "tests/desktop/user.h"

namespace talverin::test::user {
namespace {

using testing::HasSubstr;

class Dialogs : public testing::Test {
 protected:
  // Returns no value when the dialog is left with Escape. The file offered has no ending, so any
  // ending seen in the dialog was added by it.
  std::optional<DeviceChoice> ChooseDevice(const Lines& printers, const Acts& acts) {
    std::optional<DeviceChoice> choice;
    desktop.Play(
        [&] { choice = RunDeviceWindow({.destination = "Impresora", .file = folder / "x"}, printers); }, acts);
    return choice;
  }

  Desktop desktop;
  Folder folder;
};

TEST_F(Dialogs, OffersTheDefaultPrinterAndHandsBackTheLook) {
  // Alt+C moves to the number of copies, which is why the 3 typed next lands there. Italic is not
  // clicked and must stay off.
  const auto choice =
      ChooseDevice({"Laser", "Matriz"}, {Sees("?Impresora", "Laser"), Chooses("?Impresora", "Matriz"),
                                         Hits(Qt::Key_C, Qt::AltModifier), Types("3"), Clicks("?Horizontal"),
                                         Clicks("?OtraLetra"), Clicks("?Negrita"), Clicks("?Aceptar")});
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->destination + " " + choice->printer, "Impresora Matriz");
  EXPECT_EQ(choice->copies, 3);
  EXPECT_TRUE(choice->landscape && choice->own_font && choice->bold && !choice->italic);
}

TEST_F(Dialogs, TheFileKeepsTheEndingOfItsDestinationAndIsNotReplacedUnasked) {
  // Has to exist before the dialog opens, so that accepting this name raises the question about
  // replacing it.
  std::ofstream(folder / "x.wsy") << "anterior";
  // With no printers the dialog starts on Disco. The ending follows the choice: pdf, then txt for
  // Texto, then wsy for Email. Refusing to replace the file returns to its name, a folder that
  // does not exist is reported, and only the confirmed replacement closes the dialog.
  const auto choice = ChooseDevice(
      {},
      {Sees("?Destino", "Disco"), Sees("?Archivo", folder / "x.pdf"), Chooses("?Impresora", "Texto"),
       Sees("?Archivo", folder / "x.txt"), Chooses("?Destino", "Email"), Clicks("?Para"), Types("a@b.co\n"),
       Answers("Ya existe " + folder / "x.wsy", "Cancelar"), SeesFocusOn("?Archivo"), Types(folder / "no/x\n"),
       Answers("No existe la carpeta"), Types(folder / "x\n"), Answers("Ya existe", "&Reemplazar")});
  ASSERT_TRUE(choice);
  // The name comes back as typed, without the ending that was used to look for an existing file.
  EXPECT_EQ(choice->file, folder / "x");
  EXPECT_EQ(choice->recipients, "a@b.co");
}

TEST_F(Dialogs, TheDeviceAndTheExportOpenOnTheLastChoiceForTheirReport) {
  const INIClass settings{"salidas.ini"};
  // Both use the same settings file, so only the report name keeps their choices apart.
  const KeptChoice balance{&settings, "Vorb2:RptSACP"}, ledger{&settings, "Vorb2:RptAuxGen"};
  const DeviceChoice offered{.destination = "Impresora", .file = "Balance de Prueba"};
  const std::filesystem::path here = std::filesystem::current_path();
  const auto choose_device = [&](const KeptChoice& kept, const Acts& acts) {
    desktop.Play([&] { RunDeviceWindow(offered, {}, kept); }, acts);
  };
  const auto choose_export = [&](const KeptChoice& kept, const Acts& acts) {
    desktop.Play([&] { RunExportWindow({"HTML", "EXCEL", "XML"}, "Balance de Prueba", kept); }, acts);
  };

  // Typing goes straight to the file name after the destination is chosen, and the line break
  // accepts the dialog, which saves the choice.
  choose_device(balance, {Sees("?Archivo", here / "Balance de Prueba.pdf"), Chooses("?Destino", "MetaFile"),
                          Types(folder / "hojas\n")});
  // The name was typed without an ending and comes back with the one for MetaFile.
  choose_device(balance, {Sees("?Destino", "MetaFile"), SeesFocusOn("?Archivo"),
                          Sees("?Archivo", folder / "hojas.wsy"), Hits(Qt::Key_Escape)});
  // The other report has nothing saved and still opens on what the program offers.
  choose_device(ledger, {Sees("?Destino", "Disco"), Sees("?Archivo", here / "Balance de Prueba.pdf"),
                         Hits(Qt::Key_Escape)});

  // The device choice saved for this same report does not affect the export, which opens on EXCEL
  // although HTML is first in the list.
  choose_export(balance, {Sees("?Formato", "EXCEL"), Sees("?Archivo", here / "Balance de Prueba.xlsx"),
                          Chooses("?Formato", "XML"), Types(folder / "valores\n")});
  choose_export(balance,
                {Sees("?Formato", "XML"), Sees("?Archivo", folder / "valores.xml"), Hits(Qt::Key_Escape)});
  choose_export(ledger, {Sees("?Formato", "EXCEL"), Hits(Qt::Key_Escape)});
}

TEST_F(Dialogs, ALogoThatIsNoImageIsRefused) {
  // The refusal returns to the logo field and keeps the dialog open, so Escape is still needed to
  // leave, and that gives no choice.
  EXPECT_FALSE(ChooseDevice({}, {Clicks("?Logo"), Types("no.png\n"), Answers("No se puede leer la imagen"),
                                 SeesFocusOn("?Logo"), Hits(Qt::Key_Escape)}));
}

TEST_F(Dialogs, TheCalendarOpensOnTheDateGiven) {
  // The last day of February in a leap year: one step to the right must cross into March.
  const Date offered = Date::From(2024, 2, 29);
  desktop.Play([&] { EXPECT_EQ(screen().ChooseDate(offered), Date::From(2024, 3, 1)); },
               {Hits(Qt::Key_Right), Types("\n")});
  desktop.Play([&] { EXPECT_FALSE(screen().ChooseDate(offered)); }, {Hits(Qt::Key_Escape)});
}

TEST_F(Dialogs, ProgressIsCancelledOnlyWhereSecurityAllows) {
  for (const Control::Lock lock : {Control::Lock::None, Control::Lock::Disabled, Control::Lock::Hidden}) {
    int helps = 0;
    // This window does not hold up the caller, so the test presses keys itself between two calls
    // to `Show`.
    const auto progress =
        screen().OpenProgress({"Generando", {.text = "Cancelar", .lock = lock}, [&] { ++helps; }});
    EXPECT_TRUE(progress->Show(10, "Caja"));
    // Help has to answer once under each lock, even where cancelling is barred.
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_F11, Qt::AltModifier);
    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
    // `Show` returns false once the user has cancelled. Escape has that effect only when the
    // button is not locked; disabled or hidden, the work goes on.
    EXPECT_EQ(progress->Show(20, "Bancos"), lock != Control::Lock::None);
    EXPECT_EQ(helps, 1);
  }
}

// Only page 12,345 has anything on it: a grey box over the whole sheet.
TEST_F(Dialogs, ThePreviewPagesAndKeepsItsZoom) {
  PageSpool pages({.title = "Largo"});
  Page boxed;
  boxed.Add({.kind = Mark::Kind::Box, .width = kPaperShortSide, .height = kPaperLongSide});
  // So many pages that the page field must take five digits, with the one marked page far from
  // both ends.
  for (int page = 1; page <= 20'000; ++page) pages.Add(page == 12'345 ? boxed : Page());
  const auto sees_blank = [](bool blank) -> Act {
    return [=](QWidget& window) {
      // Samples the middle of the window, where a blank page shows white and the box shows grey.
      EXPECT_EQ(window.grab().toImage().pixelColor(window.rect().center()) == Qt::white, blank);
    };
  };
  const INIClass settings{"prueba.ini"};
  PrintPreviewClass preview{.pages = pages, .settings = &settings};

  // Page Down on the last page stays at 20000. Then 12346 is blank and one page back is the box on
  // 12345. Escape returns false, meaning do not print.
  desktop.Play([&] { EXPECT_FALSE(screen().Preview(preview)); },
               {[](QWidget& window) {
                  // No `on_export` is set yet, so the export button must not exist at all.
                  EXPECT_TRUE(window.isMaximized() && !window.findChild<QWidget*>("?Exportacion"));
                },
                Hits(Qt::Key_End), Hits(Qt::Key_PageDown), Sees("?Pagina", "20000"),
                Hits(Qt::Key_P, Qt::AltModifier), Types("12346\n"), sees_blank(true), Hits(Qt::Key_PageUp),
                sees_blank(false), Chooses("?Zoom", "200 %"), Hits(Qt::Key_Escape)});
  EXPECT_THAT(FileContents(Desktop::configuration() / "prueba.ini"), HasSubstr("Zoom=200"));

  // The failure has to appear as a message and leave the preview open, since printing is chosen
  // afterwards.
  preview.on_export = [] { throw Failure("Disco lleno"); };
  desktop.Play([&] { EXPECT_TRUE(screen().Preview(preview)); },
               {Sees("?Zoom", "200 %"), Clicks("?Exportacion"), Answers("Disco lleno"), Clicks("?Imprimir")});
}

TEST_F(Dialogs, ADocumentGoesToTheOpenerAsOneWord) {
  // The name holds spaces, a semicolon and a command substitution, which a shell would split or
  // run. `PATH` is copied into a string because the pointer from `getenv` may not survive the
  // later `setenv`.
  const std::string path = std::getenv("PATH"), document = folder / "a; touch b $(c).txt";
  std::ofstream(document) << "x";
  const auto open_with = [&](const std::string& script) {
    std::ofstream(folder / "xdg-open") << "#!/bin/sh\n" << script << '\n';
    // The script needs the right to execute, or it could not be started as the opener.
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    return screen().OpenDocument(document);
  };
  // Leaves only the test folder to search, so the system's own opener cannot be found.
  setenv("PATH", folder.path().c_str(), 1);
  // No opener exists in the folder yet, which gives 31, the same answer as an opener that fails.
  EXPECT_EQ(screen().OpenDocument(document), 31);
  EXPECT_EQ(open_with("exit 3"), 31);
  // The script writes a bar after each argument it receives, so a single bar at the end proves
  // that the name arrived whole. Results above 32 mean success.
  EXPECT_GT(open_with("printf '%s|' \"$@\" > " + folder / "words"), 32);
  EXPECT_EQ(FileContents(folder / "words"), document + "|");
  // A missing file gives 2 and a missing folder 3, although a working opener is in place by now.
  EXPECT_EQ(screen().OpenDocument(folder / "falta.txt"), 2);
  EXPECT_EQ(screen().OpenDocument(folder / "falta/a.txt"), 3);
  // The environment belongs to the whole process, so later tests would run with the reduced path.
  setenv("PATH", path.c_str(), 1);
}

}  // namespace
}  // namespace talverin::test::user
