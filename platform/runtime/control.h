#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/picture.h"

namespace talverin {

/// The rows behind a list control. A screen asks only for those in view, and asks anew after every event.
class ListModel {
 public:
  struct Column {
    std::string heading;
    Picture picture;
  };

  virtual ~ListModel() = default;

  virtual std::vector<Column> Columns() const = 0;
  virtual int Count() = 0;
  virtual std::string Text(int row, int column) = 0;

  /// The user moved the highlight.
  virtual void Highlight(int row) { highlighted_ = row; }

  /// The user typed in the list itself; `typed` is all of it since the last pause.
  virtual void Locate(const std::string& /*typed*/) {}

  int highlighted() const { return highlighted_; }

 private:
  int highlighted_ = 0;
};

struct Control {
  enum class Kind {
    Label,    ///< Shows `text`.
    Display,  ///< Shows `field`.
    Entry,
    Spin,
    Check,
    Drop,  ///< Puts one of `choices` in `field`.
    Button,
    List,
  };

  /// What control security did. The window's own code can neither undo it nor change the value of a locked
  /// control: whatever an event does to it is put back.
  enum class Lock { None, Disabled, Hidden };

  Control& Tip(std::string tip_text);
  Control& Icon(std::string icon_name);
  Control& Codes(std::vector<std::string> codes);
  Control& OnAccept(std::function<void()> handler);

  bool IsVisible() const { return !hidden && lock != Lock::Hidden; }
  bool IsEnabled() const { return !disabled && lock == Lock::None; }

  /// The field's value as the control shows it. An empty entry shows nothing, not a zero.
  std::string ShownText() const;

  /// Stores what the user typed, ticked ("1" or "0") or chose. False, and no change, when it does not fit.
  bool Store(std::string_view typed) const;

  Kind kind = Kind::Label;
  std::string name;  ///< Its key for security, such as "?GLO:ANO"; matched in any letter case.
  std::string text;  ///< An "&" marks the accelerator.
  std::string tip;
  std::string icon;
  std::optional<Field> field;
  Picture picture;
  std::vector<std::string> choices;
  std::vector<std::string> choice_codes;  ///< What each choice stores, where that is not its own text.
  ListModel* list = nullptr;

  /// An entry was changed and left, a box or a choice changed, a button was pressed, a row was double-clicked.
  std::function<void()> on_accept;

  /// An entry that is accepted at every key, as a search box is.
  bool immediate = false;

  /// A label that takes the width of its line, and as many rows as its text needs.
  bool wraps = false;

  bool hidden = false;
  bool disabled = false;
  Lock lock = Lock::None;
};

using Controls = std::vector<std::reference_wrapper<Control>>;

void SetVisible(const Controls& controls, bool visible);
void SetEnabled(const Controls& controls, bool enabled);

}  // namespace talverin
