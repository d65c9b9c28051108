#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/runtime/control.h"

namespace talverin {

enum class Request { None = 0, Change = 2, Select = 4, View = 6 };
enum class Response { None = 0, Completed = 1, Cancelled = 2 };

/// A prompt and its controls. The prompts of a section stand in one column and its cells in the next ones, so a
/// caption on one line heads the entries of the next. A lone check box or list without a prompt spans them all.
struct Line {
  /// A line goes, prompt and all, when its controls are hidden.
  bool IsVisible() const;

  std::string prompt;
  std::vector<Controls> cells;
};

struct Section {
  enum class Frame { None, Tab, Group };

  Frame frame = Frame::None;
  std::string title;
  std::deque<Line> lines;
  bool inside = false;  ///< Drawn within the last section before it that is not.
};

/// A modal window as data, with no toolkit in it. A subclass declares its controls in its constructor. The
/// screen stores each value in its variable as the user gives it, calls Accept, and then shows everything anew.
class WindowManager {
 public:
  enum class Key { AltF11, AltF12 };

  explicit WindowManager(std::string title) : title_(std::move(title)) {}
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;
  virtual ~WindowManager() = default;

  /// Shows the window until it closes.
  Response Show();

  // Declaring. A control appears once it is placed on a line or among the buttons.
  Control& Label(std::string text);
  Control& Display(std::string name, Field field, Picture picture);
  Control& Entry(std::string name, Field field, Picture picture);
  Control& Spin(std::string name, int& number, Picture picture);
  Control& Check(std::string name, std::string text, bool& flag);
  Control& Drop(std::string name, std::string& choice, std::string_view choices);  ///< "One|Other"
  Control& Button(std::string name, std::string text, std::function<void()> on_press);
  Control& List(std::string name, ListModel& rows);

  void AddSection(Section::Frame frame, std::string title = "");

  /// A group box among the lines of the current section; after EndInnerGroup they go on below it.
  void StartInnerGroup(std::string title = "");
  void EndInnerGroup();

  Line& AddLine(std::string prompt, Controls cell, Controls second_cell = {});
  Line& AddLine(Control& control) { return AddLine("", {control}); }
  Control& AddButton(Control& button);

  /// The button that Enter presses, and that an unattended run presses once the fields are in.
  Control& AddDefaultButton(Control& button);

  /// Closes the window as cancelled.
  Control& AddCloseButton(std::string name, std::string text, std::string icon);

  // Events.
  void Accept(Control& control);
  virtual void TakeKey(Key /*key*/) {}
  void Close(Response response = Response::Cancelled);
  void Focus(Control& control) { focus_ = &control; }

  /// The control that should get the focus, once; null to leave it where it is.
  Control* TakeFocusRequest();

  Control* Find(std::string_view name);
  Control* FindEditorOf(Field field);
  const std::string& title() const { return title_; }
  const std::deque<Section>& sections() const { return sections_; }
  const Controls& buttons() const { return buttons_; }
  Control* default_button() const { return default_button_; }
  const Control* close_button() const { return close_button_; }
  bool closed() const { return response_ != Response::None; }

 private:
  Control& Declare(Control control) { return controls_.emplace_back(std::move(control)); }

  std::string title_;
  std::deque<Control> controls_;
  std::deque<Section> sections_;
  Controls buttons_;
  Control* default_button_ = nullptr;
  Control* close_button_ = nullptr;
  Control* focus_ = nullptr;
  Response response_ = Response::None;
};

}  // namespace talverin
