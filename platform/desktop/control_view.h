#pragma once

#include <QWidget>
#include <string>

#include "platform/desktop/list_view.h"
#include "platform/runtime/control.h"

namespace talverin {

/// The widget of one control. It belongs to the layout that it is put in.
class ControlView {
 public:
  /// Called from inside the toolkit, so they may only take note.
  struct Listener {
    std::function<void(ControlView&)> on_typed;

    /// A button was pressed, a row double-clicked, or a box or a drop list given that value.
    std::function<void(ControlView&, std::string value)> on_used;
    ListView::Poster post;
  };

  ControlView(Control& shown, const Listener& listener);
  ControlView(const ControlView&) = delete;

  /// Shows the control as it is now, but never over what the user is typing.
  void Refresh();

  void TakeFocus() const;

  /// Puts what was typed in the control's variable. False, and no change, when it does not fit.
  bool StoreTyped();

  /// Whether the user has changed the entry since the window last accepted it.
  bool is_pending() const { return is_pending_; }
  void ClearPending() { is_pending_ = has_unstored_text_ = false; }

  /// An entry and its own button are one field to the user, and so are a year, its month and theirs.
  bool SharesFieldWith(const ControlView& other) const {
    return (own_button ? own_button : this) == (other.own_button ? other.own_button : &other);
  }

  bool Is(Control::Kind kind) const { return control.kind == kind; }
  bool IsUsable() const { return control.IsVisible() && control.IsEnabled(); }

  Control& control;
  QWidget* const widget;

  /// For an entry, the button beside it that fills it.
  ControlView* own_button = nullptr;

 private:
  QWidget* NewWidget(const Listener& listener);
  QWidget* NewEntry(const Listener& listener);
  QWidget* NewSpin(const Listener& listener);
  QWidget* NewCheck(const Listener& listener);
  QWidget* NewDrop(const Listener& listener);
  QWidget* NewPushButton(const Listener& listener);
  QWidget* NewList(const Listener& listener);
  void NoteTyping(const Listener& listener);
  void RefreshEntry();
  void RefreshDrop();

  bool is_pending_ = false;
  bool has_unstored_text_ = false;
};

}  // namespace talverin
