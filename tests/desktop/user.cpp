#include "tests/desktop/user.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "platform/runtime/text.h"

namespace talverin::test::user {
namespace {

QWidget& Focused(QWidget& window) { return window.focusWidget() ? *window.focusWidget() : window; }

Act Mouse(QTest::MouseAction action, std::string control) {
  return [=](QWidget& window) {
    const QWidget& widget = Named(window, control);
    const QPoint near_left(8, widget.height() / 2);
    QTest::mouseEvent(action, window.windowHandle(), Qt::LeftButton, {}, widget.mapTo(&window, near_left));
  };
}

// Null while the program is busy, or its window has yet to get the keyboard.
QWidget* WaitingWindow() {
  QWidget* window = QApplication::activeModalWidget();
  if (!window || window->findChild<QProgressBar*>({}, Qt::FindDirectChildrenOnly)) return nullptr;
  if (QApplication::activeWindow() == window) return window;
  window->activateWindow();
  return nullptr;
}

}  // namespace

Desktop::Desktop() {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("XDG_CONFIG_HOME", configuration().path().c_str(), 1);
  screen_.emplace();
}

const Folder& Desktop::configuration() {
  static const Folder folder;
  return folder;
}

void Desktop::Play(const std::function<void()>& program, const Acts& acts) {
  std::size_t done = 0;
  QTimer pace;
  pace.setSingleShot(true);
  pace.callOnTimeout([&] {
    if (QWidget* window = WaitingWindow()) {
      SCOPED_TRACE("act " + std::to_string(done + 1) + " in " + window->windowTitle().toStdString());
      EXPECT_LT(done, acts.size()) << "the window is still open";
      (done < acts.size() ? acts[done++] : ClosesWindow())(*window);
    }
    pace.start(2);
  });
  pace.start(2);
  program();
  EXPECT_EQ(done, acts.size()) << "the windows closed before the acts ended";
}

QWidget& Named(QWidget& window, const std::string& control) {
  QWidget* widget = window.findChild<QWidget*>(QString::fromStdString(control));
  EXPECT_TRUE(widget) << "there is no " << control;
  return widget ? *widget : window;
}

Act Types(std::string keys) {
  return [=](QWidget& window) {
    for (const char key : keys) {
      key == '\n' ? QTest::keyClick(&Focused(window), Qt::Key_Return) : QTest::keyClick(&Focused(window), key);
    }
  };
}

Act Hits(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  return [=](QWidget& window) { QTest::keyClick(&Focused(window), key, modifiers); };
}

Act Clicks(std::string control) { return Mouse(QTest::MouseClick, std::move(control)); }
Act HoldsMouseOn(std::string control) { return Mouse(QTest::MousePress, std::move(control)); }
Act ReleasesMouseOn(std::string control) { return Mouse(QTest::MouseRelease, std::move(control)); }

Act Chooses(std::string drop, std::string choice) {
  return [=](QWidget& window) {
    auto& box = dynamic_cast<QComboBox&>(Named(window, drop));
    const int wanted = box.findText(QString::fromStdString(choice));
    ASSERT_GE(wanted, 0) << drop << " has no " << choice;
    while (box.currentIndex() != wanted)
      QTest::keyClick(&box, box.currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
  };
}

Act ClosesWindow() {
  return [](QWidget& window) { window.close(); };
}

Act Checks(std::function<void()> expectations) {
  return [=](QWidget&) { expectations(); };
}

Act SeesTitle(std::string title) {
  return [=](QWidget& window) { EXPECT_EQ(window.windowTitle().toStdString(), title); };
}

Act Sees(std::string control, std::string text) {
  return [=](QWidget& window) {
    const QWidget& widget = Named(window, control);
    EXPECT_TRUE(widget.isVisible()) << control;
    EXPECT_EQ(widget.property(widget.inherits("QComboBox") ? "currentText" : "text").toString().toStdString(),
              text);
  };
}

Act SeesFocusOn(std::string control) {
  return [=](QWidget& window) { EXPECT_EQ(Focused(window).objectName().toStdString(), control); };
}

Act SeesLabels(Lines labels) {
  return [=](QWidget& window) {
    Lines seen;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (label->isVisible()) seen.push_back(label->text().toStdString());
      EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_THAT(seen, testing::UnorderedElementsAreArray(labels));
  };
}

Act SeesHighlighted(std::string list, std::string row) {
  return [=](QWidget& window) {
    const auto& table = dynamic_cast<QTableView&>(Named(window, list));
    Lines cells;
    for (const QModelIndex& cell : table.selectionModel()->selectedIndexes()) {
      cells.push_back(cell.data().toString().toStdString());
    }
    EXPECT_EQ(Join(cells, "|"), row);
    EXPECT_TRUE(table.viewport()->rect().intersects(table.visualRect(table.currentIndex())));
  };
}

Act Answers(std::string start, std::string button) {
  return [=](QWidget& window) {
    const auto* box = qobject_cast<QMessageBox*>(&window);
    ASSERT_TRUE(box) << "expected the message " << start;
    EXPECT_THAT(box->text().toStdString(), testing::StartsWith(start));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    for (QAbstractButton* one : box->buttons()) {
      if (one->text().toStdString() == button) return one->click();
    }
    ADD_FAILURE() << "there is no button " << button;
  };
}

}  // namespace talverin::test::user
