/*
 * Holds a window's controls, sections and buttons as data and leaves running it to the screen.
 * Controls are declared into a deque that grows at its end, so the references handed out, and the
 * pointers kept for the focus and the default and close buttons, stay valid. Show gives the window
 * to the screen; Accept runs a control's handler, and Close records the response that marks the
 * window as closed.
 */
#include "platform/runtime/window_manager.h"

#include <utility>
#include <vector>

#include "platform/runtime/failure.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"

namespace talverin {

using Kind = Control::Kind;

// One visible control is enough to show the line; a line without controls counts as hidden.
bool Line::IsVisible() const {
  for (const Controls& cell : cells) {
    for (const Control& control : cell) {
      if (control.IsVisible()) return true;
    }
  }
  return false;
}

Response WindowManager::Show() {
  screen().RunWindow(*this);
  // When the screen returns without a response, the window counts as cancelled, so Show does not
  // return None.
  if (!closed()) Close();
  return response_;
}

Control& WindowManager::Label(std::string text) {
  return Declare({.kind = Kind::Label, .text = std::move(text)});
}

Control& WindowManager::Display(std::string name, Field field, Picture picture) {
  return Declare({.kind = Kind::Display, .name = std::move(name), .field = field, .picture = picture});
}

Control& WindowManager::Entry(std::string name, Field field, Picture picture) {
  return Declare({.kind = Kind::Entry, .name = std::move(name), .field = field, .picture = picture});
}

Control& WindowManager::Spin(std::string name, int& number, Picture picture) {
  return Declare({.kind = Kind::Spin, .name = std::move(name), .field = number, .picture = picture});
}

Control& WindowManager::Check(std::string name, std::string text, bool& flag) {
  return Declare({.kind = Kind::Check, .name = std::move(name), .text = std::move(text), .field = flag});
}

Control& WindowManager::Drop(std::string name, std::string& choice, std::string_view choices) {
  // A final separator adds no choice, but a leading one does: "|One" starts with an empty choice.
  return Declare(
      {.kind = Kind::Drop, .name = std::move(name), .field = choice, .choices = Split(choices, '|')});
}

Control& WindowManager::Button(std::string name, std::string text, std::function<void()> on_press) {
  return Declare({.kind = Kind::Button, .name = std::move(name), .text = std::move(text)})
      .OnAccept(std::move(on_press));
}

Control& WindowManager::List(std::string name, ListModel& rows) {
  // The list is kept by pointer, so the rows must outlive the window.
  return Declare({.kind = Kind::List, .name = std::move(name), .list = &rows});
}

void WindowManager::AddSection(Section::Frame frame, std::string title) {
  sections_.push_back({frame, std::move(title)});
}

void WindowManager::StartInnerGroup(std::string title) {
  // Lines go to the last section, so a group within a section is a section of its own, flagged as
  // inside.
  sections_.push_back({Section::Frame::Group, std::move(title), {}, true});
}

// Opens a frameless section, still inside the outer one, to take the lines that follow the group.
void WindowManager::EndInnerGroup() { sections_.push_back({Section::Frame::None, "", {}, true}); }

Line& WindowManager::AddLine(std::string prompt, Controls cell, Controls second_cell) {
  // A window may add lines without declaring a section first.
  if (sections_.empty()) AddSection(Section::Frame::None);
  Line line{std::move(prompt), {std::move(cell)}};
  if (!second_cell.empty()) line.cells.push_back(std::move(second_cell));
  // Lines are in a deque, so this reference survives the lines added after it.
  return sections_.back().lines.emplace_back(std::move(line));
}

Control& WindowManager::AddButton(Control& button) { return buttons_.emplace_back(button); }

Control& WindowManager::AddDefaultButton(Control& button) {
  default_button_ = &button;
  return AddButton(button);
}

Control& WindowManager::AddCloseButton(std::string name, std::string text, std::string icon) {
  close_button_ = &Button(std::move(name), std::move(text), [this] { Close(); }).Icon(std::move(icon));
  return AddButton(*close_button_);
}

namespace {

// The values of the controls that security locks, put back after each event whatever the window's code did to
// them: a lookup beside one, a copy of another field, a default.
class LockedValues {
 public:
  // Display controls are left out, so the window's code can still change what they show. The rest
  // are saved as text and set back from it.
  explicit LockedValues(const std::deque<Control>& controls) {
    for (const Control& control : controls) {
      const bool keeps_value = control.field && control.kind != Kind::Display;
      if (keeps_value && control.lock != Control::Lock::None)
        kept_.emplace_back(*control.field, control.field->Text());
    }
  }
  LockedValues(const LockedValues&) = delete;
  // As a destructor it runs however the handler ends, by return or by exception.
  ~LockedValues() {
    for (const auto& [field, text] : kept_) field.Set(text);
  }

 private:
  std::vector<std::pair<Field, std::string>> kept_;
};

}  // namespace

void WindowManager::Accept(Control& control) {
  if (!control.on_accept || control.lock != Control::Lock::None) return;
  // Declared outside the try block, so after a failure the values go back once the message has
  // been shown and the focus requested. Exceptions other than Failure pass to the caller, and the
  // values are restored then too.
  const LockedValues locked(controls_);
  try {
    control.on_accept();
  } catch (const Failure& failure) {
    ShowFailure(failure);
    Focus(control);
  }
}

void WindowManager::Close(Response response) { response_ = response; }

// Reading the request clears it, so the same one does not pull the focus back again.
Control* WindowManager::TakeFocusRequest() { return std::exchange(focus_, nullptr); }

Control* WindowManager::Find(std::string_view name) {
  for (Control& control : controls_) {
    // Among controls with the same name, the first declared is found.
    if (SameText(control.name, name)) return &control;
  }
  return nullptr;
}

Control* WindowManager::FindEditorOf(Field field) {
  for (Control& control : controls_) {
    // A variable may be both displayed and edited; displays are skipped, and a control without a
    // field matches none.
    if (control.kind != Kind::Display && control.field == field) return &control;
  }
  return nullptr;
}

}  // namespace talverin
