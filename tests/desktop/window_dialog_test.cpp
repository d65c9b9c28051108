#include <gmock/gmock.h>

#include <QGroupBox>
#include <QScrollBar>
#include <QTableView>
#include <csignal>

#include "platform/desktop/focus_ring_style.h"
#include "platform/runtime/window_manager.h"
#include "tests/desktop/user.h"

namespace talverin::test::user {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A range of codes that refuses "mal", a date, and a group that a box shows.
class Form : public WindowManager {
 public:
  Form() : WindowManager("Prueba") {
    Control& first = Entry("?Desde", from, "s4");
    first.OnAccept([this, &first] {
      events.push_back("desde " + from);
      if (from == "mal") Notify("No existe"), Focus(first);
      if (from == "fin") Stop("Falla");
      if (to.empty()) to = from;
    });
    Control& kind_drop = Drop("?Clase", kind, "Una|Otra").Codes({"1", "2"});
    AddSection(Section::Frame::Tab, "Rango");
    AddLine("Desde :",
            {first, Button("?Buscar", "...", [this] { events.push_back("buscar " + from), from = "B"; })});
    AddLine("&Hasta :", {Entry("?Hasta", to, "s4")});
    Line& date_line = AddLine("Fecha :", {Entry("?Fecha", date, "d6.")});
    AddLine(Check("?Mas", "Más", more).OnAccept([&, this] {
      kind_drop.hidden = !more;
      date_line.prompt = "Corte :";
      Find("?Buscar")->text = "CR";
      Find("?Hasta")->disabled = more;
    }));
    AddSection(Section::Frame::Group, "Detalle");
    AddLine("Clase :", {kind_drop});
    kind_drop.hidden = true;
    AddDefaultButton(
        Button("?Reporte", "&Reporte", [this] { events.push_back("reporte " + from + ".." + to); }));
    AddCloseButton("?Close", "Salir", "Exits.ico");
  }

  void TakeKey(Key key) override { events.push_back(key == Key::AltF11 ? "ayuda" : "seguridad"); }

  std::string from, to, kind;
  Date date;
  bool more = false;
  Lines events;
};

class WindowDialog : public testing::Test {
 protected:
  void Play(const Acts& acts) {
    desktop.Play([this] { form.Show(); }, acts);
  }

  Desktop desktop;
  Form form;
};

// Boxes to tick above a field to type in, as most windows of reports have.
class Boxes : public WindowManager {
 public:
  Boxes() : WindowManager("Casillas") {
    AddLine(Check("?Clasificado", "Clasificado ?", classified));
    AddLine("Tipo :", {Drop("?Tipo", kind, "Resumido|Detallado")});
    AddLine("Año :", {Entry("?Ano", year, "s4"), Button("?Periodo", "...", [] {})});
    AddCloseButton("?Close", "Salir", "Exits.ico");
  }

  bool classified = false;
  std::string kind, year;
};

Act SeesFocusRing(std::string button, bool shown) {
  return [=](QWidget& window) {
    QWidget& widget = Named(window, button);
    const QImage drawn = widget.grab().toImage();
    const bool is_ring = drawn.pixelColor(drawn.width() / 2, FocusRingStyle::kInset) ==
                         widget.palette().color(QPalette::Highlight);
    EXPECT_EQ(is_ring, shown) << button;
  };
}

TEST(Window, OpensWithTheFocusInItsFirstFieldAndRingsTheButtonThatHoldsIt) {
  Desktop desktop;
  Boxes window;
  desktop.Play([&] { window.Show(); },
               {SeesFocusOn("?Ano"), Types("2024\t"), SeesFocusOn("?Periodo"), SeesFocusRing("?Periodo", true),
                SeesFocusRing("?Close", false), Sees("?Ano", "2024"), ClosesWindow()});
}

TEST_F(WindowDialog, AcceptsAChangedEntryOnceAndSelectsWhatThatFillsIn) {
  Play({SeesFocusOn("?Desde"), Types("01\t"), Checks([&] { EXPECT_THAT(form.events, IsEmpty()); }), Types("\t"),
        Sees("?Hasta", "01"), Types("05"), Clicks("?Desde"), Clicks("?Fecha"), Clicks("?Reporte"),
        Hits(Qt::Key_Escape)});
  EXPECT_THAT(form.events, ElementsAre("desde 01", "reporte 01..05"));
}

TEST_F(WindowDialog, LosesNothingThatIsTypedAhead) {
  Play({Types("01\t\t05\t29/2/2024\n"), Sees("?Fecha", "29.02.2024"), ClosesWindow()});
  EXPECT_THAT(form.events, ElementsAre("desde 01", "reporte 01..05"));
}

TEST_F(WindowDialog, ARefusedEntryStopsTheButtonOnce) {
  Play({Types("mal"), HoldsMouseOn("?Reporte"), SeesTitle("Prueba"), ReleasesMouseOn("?Reporte"),
        Answers("No existe"), SeesFocusOn("?Desde"),
        Checks([&] { EXPECT_THAT(form.events, ElementsAre("desde mal")); }), Types("\n"), ClosesWindow()});
  EXPECT_THAT(form.events, ElementsAre("desde mal", "reporte mal..mal"));
}

TEST_F(WindowDialog, AcceptsNothingOnTheWayToItsOwnButtonOrOut) {
  Play({Types("mal"), Clicks("?Buscar"), Sees("?Desde", "B"), Clicks("?Fecha"), Types("ayer"),
        Clicks("?Close")});
  EXPECT_THAT(form.events, ElementsAre("buscar mal"));
}

TEST_F(WindowDialog, AYearWaitsForItsMonth) {
  std::string year, month;
  Control& year_entry = form.Entry("?Ano", year, "s4").OnAccept([&] { form.events.push_back(year + month); });
  form.AddLine("Período :",
               {year_entry, form.Entry("?Mes", month, "s2"), form.Button("?Periodo", "...", nullptr)});
  Play({Clicks("?Ano"), Types("2024\t"), Types("02\t"), Types("\t"), ClosesWindow()});
  EXPECT_THAT(form.events, ElementsAre("202402"));
}

TEST_F(WindowDialog, AValueThatDoesNotFitKeepsTheFocus) {
  Play({Types("12345\n"), Answers("Este campo admite hasta 4"), SeesFocusOn("?Desde"),
        Types("1\t\t\t30.02.2024\t"), Answers("Escriba una fecha"), SeesFocusOn("?Fecha"),
        Sees("?Fecha", "30.02.2024"), Clicks("?Mas"), Answers("Escriba una fecha"), ClosesWindow()});
  EXPECT_THAT(form.events, ElementsAre("desde 1"));
  EXPECT_FALSE(form.date.IsSet() || form.more);
}

// A period's entries share its lookup button: what is typed in them is accepted once the focus leaves all
// three, but shows as it is kept as soon as it is on the button.
TEST_F(WindowDialog, AMonthTypedAgainAfterARefusalShowsAsItIsKept) {
  std::string year, month;
  Control& month_entry = form.Entry("?Mes", month, Picture("n02").Within(1, 13, "un mes"));
  month_entry.OnAccept([&] { form.events.push_back("mes " + month); });
  form.AddLine("Período :",
               {form.Entry("?Ano", year, "s4"), month_entry, form.Button("?Periodo", "...", nullptr)});
  Play({Clicks("?Ano"), Types("2024\t1x\t"), SeesFocusOn("?Periodo"), Sees("?Mes", "1x"), Types("\t"),
        Answers("Escriba un mes del 1 al 13"), SeesFocusOn("?Mes"), Types("2\t"), SeesFocusOn("?Periodo"),
        Sees("?Mes", "02"), Checks([&] { EXPECT_THAT(form.events, IsEmpty()); }), Types("\t"),
        Sees("?Mes", "02"), ClosesWindow()});
  EXPECT_THAT(form.events, ElementsAre("mes 02"));
}

TEST_F(WindowDialog, FollowsControlsThatChange) {
  Play({SeesLabels({"Desde :", "&Hasta :", "Fecha :"}),
        [](QWidget& window) { EXPECT_FALSE(Named(window, "?Clase").parentWidget()->isVisible()); },
        Hits(Qt::Key_H, Qt::AltModifier), SeesFocusOn("?Hasta"), Clicks("?Mas"),
        SeesLabels({"Desde :", "&Hasta :", "Corte :", "Clase :"}), Sees("?Buscar", "CR"), Sees("?Clase", ""),
        Chooses("?Clase", "Otra"), Clicks("?Desde"), Types("\t\t"), SeesFocusOn("?Fecha"), ClosesWindow()});
  EXPECT_EQ(form.kind, "2");
}

// The title of the nearest box around a widget, and of the box around that.
std::string BoxesAround(const QWidget& widget) {
  std::string titles;
  for (const QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
    if (const auto* box = qobject_cast<const QGroupBox*>(parent))
      titles += "[" + box->title().toStdString() + "]";
  }
  return titles;
}

TEST_F(WindowDialog, AGroupWithinASectionGoesWithItsLinesAndTheSectionGoesOnBelowIt) {
  std::string inner, after;
  bool shown = true;
  Control& inner_entry = form.Entry("?Interno", inner, "s4");
  form.StartInnerGroup("Interno");
  form.AddLine("Interno :", {inner_entry});
  form.EndInnerGroup();
  form.AddLine(form.Check("?Ver", "Ver", shown).OnAccept([&] { inner_entry.hidden = !shown; }));
  const auto box_of_inner = [](QWidget& window) { return Named(window, "?Interno").parentWidget(); };
  Play({[&](QWidget& window) {
          EXPECT_EQ(BoxesAround(Named(window, "?Interno")), "[Interno][Detalle]");
          EXPECT_EQ(BoxesAround(Named(window, "?Ver")), "[Detalle]");
          EXPECT_TRUE(box_of_inner(window)->isVisible());
        },
        Clicks("?Ver"),
        [&](QWidget& window) {
          EXPECT_FALSE(box_of_inner(window)->isVisible());
          EXPECT_TRUE(Named(window, "?Ver").isVisible());
        },
        ClosesWindow()});
}

TEST_F(WindowDialog, ALockedButtonIsDeafButTheAlertKeysAreNot) {
  form.default_button()->lock = Control::Lock::Disabled;
  Play({Types("\n"), Clicks("?Reporte"), Hits(Qt::Key_F11, Qt::AltModifier), Hits(Qt::Key_F12, Qt::AltModifier),
        Hits(Qt::Key_F12), ClosesWindow()});
  EXPECT_THAT(form.events, ElementsAre("ayuda", "seguridad"));
}

TEST_F(WindowDialog, TheStopPromptEndsTheProgramThroughEveryWindow) {
  EXPECT_THROW(Play({Types("fin\n"), Answers("Falla", "&Terminar el programa")}), ProgramEnd);
  EXPECT_THAT(form.events, ElementsAre("desde fin"));
}

TEST(DesktopDeathTest, ASignalEndsTheProgramInOrderEvenUnderAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto interrupted = [](Acts acts) {
    CatchInterrupts();
    acts.push_back(Checks([] { std::raise(SIGTERM); }));
    acts.resize(10'000, Checks([] {}));
    try {
      Desktop().Play([] { Form().Show(); }, acts);
    } catch (const ProgramEnd&) {
      std::exit(7);
    }
  };
  EXPECT_EXIT(interrupted({}), testing::ExitedWithCode(7), "");
  EXPECT_EXIT(interrupted({Types("mal\n")}), testing::ExitedWithCode(7), "");
}

class Numbers : public ListModel {
 public:
  std::vector<Column> Columns() const override { return {{"Número", "n6"}}; }
  int Count() override { return 100'000; }
  std::string Text(int row, int) override { return std::to_string(*read.insert(row).first); }
  void Locate(const std::string& typed) override { Highlight(std::stoi(typed)); }

  std::set<int> read;
};

TEST(ListView, ReadsOnlyTheRowsAroundThoseInView) {
  Desktop desktop;
  Numbers numbers;
  WindowManager window("Lista");
  window.AddLine(window.List("?Lista", numbers).OnAccept([&] { window.Close(Response::Completed); }));
  numbers.Highlight(50'000);
  const auto table = [](QWidget& shown) { return static_cast<QTableView*>(&Named(shown, "?Lista")); };
  desktop.Play([&] { EXPECT_EQ(window.Show(), Response::Completed); },
               {SeesHighlighted("?Lista", "50000"), Hits(Qt::Key_End), SeesHighlighted("?Lista", "99999"),
                [&](QWidget& shown) { table(shown)->verticalScrollBar()->setValue(300); },
                [&](QWidget& shown) {
                  EXPECT_EQ(table(shown)->indexAt({1, 1}).data(), "300");
                },
                Types("777"), SeesHighlighted("?Lista", "777"), Hits(Qt::Key_Down), Types("\n")});
  EXPECT_EQ(numbers.highlighted(), 778);
  EXPECT_LT(numbers.read.size(), 500u);
}

}  // namespace
}  // namespace talverin::test::user
