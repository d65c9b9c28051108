/*
 * Plays a user against the real procedures by standing in as the process's screen. Play queues the
 * steps and calls the procedure; each window that it opens comes to RunWindow, which takes steps
 * from the front of that one queue, so a nested window goes on where the outer one stopped. The
 * screen's other calls are answered from public fields that a test sets, and are recorded in
 * public lists. Expectations consume the recorded messages and reports, and Play fails if one is
 * left over.
 */
#include "tests/support/scripted_screen.h"

#include <gmock/gmock.h>

#include "platform/data/drivers/books.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "platform/services/rights.h"

namespace talverin::test {
namespace {

// The cast is unchecked: it holds only while a ScriptedScreen is the current screen.
ScriptedScreen& Script() { return static_cast<ScriptedScreen&>(screen()); }

Control& Named(WindowManager& window, const std::string& name) {
  Control* control = window.Find(name);
  if (!control) throw std::logic_error(window.title() + " has no control " + name);
  return *control;
}

// A missing control throws in Named, whereas a hidden or disabled one records a failure and the
// step goes on.
Control& Usable(WindowManager& window, const std::string& name) {
  Control& control = Named(window, name);
  EXPECT_TRUE(control.IsVisible() && control.IsEnabled()) << name << " cannot be used";
  return control;
}

Lines RowsOf(ListModel& list) {
  Lines rows;
  for (int row = 0; row < list.Count(); ++row) {
    Lines cells;
    for (int column = 0; column < std::ssize(list.Columns()); ++column) cells.push_back(list.Text(row, column));
    rows.push_back(Join(cells, "|"));
  }
  return rows;
}

void ExpectNext(std::deque<std::string>& happened, const std::string& expected) {
  ASSERT_FALSE(happened.empty()) << "expected " << expected;
  // A wrong text is removed as well, so one mismatch does not shift the expectations that follow.
  EXPECT_EQ(happened.front(), expected);
  happened.pop_front();
}

Lines LinesOf(const Page& page) {
  Lines lines;
  int top = -1;
  for (const Mark& mark : page.marks) {
    if (mark.kind != Mark::Kind::Text) continue;
    (mark.top == top ? lines.back().append("|") : lines.emplace_back()).append(page.TextOf(mark));
    top = mark.top;
  }
  return lines;
}

class ScriptedProgress : public Progress {
 public:
  // The count covers the windows alive now; Answer reads it to tell which messages appear over
  // one.
  ScriptedProgress() { ++Script().open_progress_windows; }
  ~ScriptedProgress() override { --Script().open_progress_windows; }

 private:
  bool Show(int, const std::string& item) override {
    Script().progress_shown.push_back(item);
    // The callback runs before the flag is read, so a test can set cancel_progress in it and
    // cancel at this very item.
    if (Script().on_progress) Script().on_progress();
    return !Script().cancel_progress;
  }
};

}  // namespace

Step Type(std::string control, std::string text) {
  return [=](WindowManager& window) {
    Control& typed_in = Usable(window, control);
    EXPECT_TRUE(typed_in.Store(text)) << control << " refuses " << text;
    window.Accept(typed_in);
  };
}

Step ExpectRefused(std::string control, std::string text) {
  return [=](WindowManager& window) {
    const Control& entry = Usable(window, control);
    const std::string before = entry.field->Text();
    EXPECT_FALSE(entry.Store(text)) << control << " takes " << text;
    EXPECT_EQ(entry.field->Text(), before) << control;
  };
}

Step Press(std::string button) {
  return [=](WindowManager& window) { window.Accept(Usable(window, button)); };
}

Step Highlight(std::string list, std::string first_cell, int column) {
  return [=](WindowManager& window) {
    ListModel& rows = *Usable(window, list).list;
    for (int row = 0; row < rows.Count(); ++row) {
      // Ends the step at the first match; the failure below is reached only when no row has the
      // cell.
      if (rows.Text(row, column) == first_cell) return rows.Highlight(row);
    }
    ADD_FAILURE() << list << " has no row " << first_cell;
  };
}

Step Key(WindowManager::Key key) {
  return [=](WindowManager& window) { window.TakeKey(key); };
}

Step CloseWindow() {
  return [](WindowManager& window) { window.Close(); };
}

Step Do(std::function<void()> action) {
  return [=](WindowManager&) { action(); };
}

Step Choose(std::string leading_cells) {
  return [=](WindowManager& window) {
    ListModel& list = *Usable(window, "?List").list;
    const Lines rows = RowsOf(list);
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const std::string& cells) {
      // The added bar makes the match end at a cell's edge: "11" does not choose "1105|Caja". The
      // row must therefore have at least one cell more than those given.
      return cells.starts_with(leading_cells + "|");
    });
    ASSERT_NE(row, rows.end()) << window.title() << " has no row " << leading_cells;
    list.Highlight(static_cast<int>(row - rows.begin()));
    window.Accept(Usable(window, "?Select"));
  };
}

Step ExpectTitle(std::string title) {
  return [=](WindowManager& window) { EXPECT_EQ(window.title(), title); };
}

Step ExpectShown(std::string control, std::string text) {
  // Named rather than Usable, because a control that is hidden or disabled may be looked at too.
  return [=](WindowManager& window) { EXPECT_EQ(Named(window, control).ShownText(), text) << control; };
}

Step ExpectVisible(std::string control, bool visible) {
  return [=](WindowManager& window) { EXPECT_EQ(Named(window, control).IsVisible(), visible) << control; };
}

Step ExpectEnabled(std::string control, bool enabled) {
  return [=](WindowManager& window) { EXPECT_EQ(Named(window, control).IsEnabled(), enabled) << control; };
}

Step ExpectFocus(std::string control) {
  return
      [=](WindowManager& window) { EXPECT_EQ(window.TakeFocusRequest(), &Named(window, control)) << control; };
}

Step ExpectRows(std::string list, Lines rows) {
  return [=](WindowManager& window) { EXPECT_EQ(RowsOf(*Named(window, list).list), rows); };
}

Step ExpectMessage(std::string message) {
  // The screen is looked up when the step runs, not when it is made, so steps can be built before
  // any screen exists.
  return [=](WindowManager&) { ExpectNext(Script().messages, message); };
}

Step ExpectReport(std::string procedure) {
  return [=](WindowManager&) { ExpectNext(Script().reports, procedure); };
}

ScriptedScreen::ScriptedScreen(const Books& books) : books_(OpenBooks(books.file())) {
  // Globals and record buffers outlive a test, so they are emptied here. That comes before signing
  // in and entering the company, as clearing afterwards would wipe whatever those leave in them.
  glo = {};
  qev = {};
  qcl = {};
  for (const Table* table : Tables()) Record(*table).Clear();
  GLOBALREQUEST = Request::None;
  UseScreen(this);
  // Captures a copy of the file name, so later transactions do not depend on the caller's Books
  // object.
  UseBooks(books_.get(), [file = books.file()] { return BeginTransactionOn(file); });
  SignIn();
  EnterCompany("01");
}

ScriptedScreen::~ScriptedScreen() {
  // The body runs before books_ is destroyed, so the registered pointer is withdrawn while it is
  // still valid.
  UseBooks(nullptr);
  UseScreen(nullptr);
}

void ScriptedScreen::Play(void (*procedure)(), const Steps& steps) {
  steps_.assign(steps.begin(), steps.end());
  procedure();
  EXPECT_EQ(steps_.size(), 0u) << "the windows closed before the script ended";
  EXPECT_THAT(messages, testing::IsEmpty());
  EXPECT_THAT(reports, testing::IsEmpty());
}

void ScriptedScreen::RunWindow(WindowManager& window) {
  while (!window.closed() && !steps_.empty()) {
    SCOPED_TRACE(std::to_string(steps_.size()) + " steps before the end, in " + window.title());
    const Step step = steps_.front();
    // Removed before it runs, and kept as a copy, because a step may open another window, whose
    // own RunWindow takes the next steps from this queue.
    steps_.pop_front();
    step(window);
  }
}

int ScriptedScreen::Answer(const MessageBox& box) {
  messages.push_back(box.caption.empty() ? box.text : box.caption + ": " + box.text);
  if (open_progress_windows > 0) messages_over_progress.push_back(messages.back());
  // Counted from 0: of three buttons, the default answer is 2.
  return button.value_or(box.buttons.size() - 1);
}

std::unique_ptr<Progress> ScriptedScreen::OpenProgress(const ProgressWindow&) {
  return std::make_unique<ScriptedProgress>();
}

bool ScriptedScreen::Preview(const PrintPreviewClass& preview) {
  pages.clear();
  for (int page = 0; page < preview.pages.count(); ++page) pages.push_back(LinesOf(preview.pages.Load(page)));
  // Called once the pages are filled in, so the callback can read them from the screen as well.
  if (on_preview) on_preview(preview);
  return prints;
}

std::optional<DeviceChoice> ScriptedScreen::ChooseDevice(const DeviceChoice& offered, const KeptChoice&) {
  reports.push_back(qev.PROCESO);
  offered_files.push_back(offered.file);
  return device;
}

int ScriptedScreen::OpenDocument(const std::string& file) {
  documents.push_back(file);
  return opener_result;
}

}  // namespace talverin::test
