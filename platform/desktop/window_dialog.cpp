#include "platform/desktop/window_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "platform/desktop/modal_dialog.h"
#include "platform/desktop/widgets.h"
#include "platform/desktop/window_form.h"
#include "platform/runtime/screen.h"

namespace talverin {
namespace {

using Kind = Control::Kind;

constexpr double kMostOfScreen = 0.92;

bool MovesInList(const QKeyEvent& event) {
  const int key = event.key();
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

class WindowDialog : public ModalDialog {
 public:
  explicit WindowDialog(WindowManager& window)
      : ModalDialog(window.title()), window_(window), form_(window, *this, listener_) {
    connect(qApp, &QApplication::focusChanged, &while_open_,
            [this](QWidget*, QWidget* now) { TakeFocusMove(now); });
  }

  // Hiding moves the focus and resizes lists, which must find the form still there.
  ~WindowDialog() override { hide(); }

  void RunUntilClosed() {
    form_.Refresh();
    resize(sizeHint().boundedTo(screen()->availableSize() * kMostOfScreen));
    if (!FollowFocusRequest()) FocusFirstControl();
    Run([this] { return window_.closed(); });
  }

 private:
  /// Posts an action, after which the window shows what came of it.
  void Do(std::function<void()> action) {
    Post([this, action = std::move(action)] {
      try {
        action();
      } catch (const Failure& failure) {
        ShowFailure(failure);
      }
      ShowOutcome();
    });
  }

  /// False when the window has closed, or has sent the user back to a control.
  bool ShowOutcome() {
    if (window_.closed()) return false;
    form_.Refresh();
    return !FollowFocusRequest();
  }

  bool FollowFocusRequest() {
    const ControlView* wanted = form_.ViewOf(window_.TakeFocusRequest());
    if (!wanted) return false;
    wanted->TakeFocus();
    DropPosted();
    return true;
  }

  // Typing goes into the first field that takes it, past the boxes above; a window with none starts on its
  // first control.
  void FocusFirstControl() {
    const auto takes_focus = [](const ControlView& view) {
      return view.IsUsable() && view.widget->focusPolicy() != Qt::NoFocus;
    };
    const auto takes_typing = [&](const ControlView& view) {
      return takes_focus(view) && (view.Is(Kind::Entry) || view.Is(Kind::Spin));
    };
    const auto& views = form_.views();
    auto first = std::ranges::find_if(views, takes_typing);
    if (first == views.end()) first = std::ranges::find_if(views, takes_focus);
    if (first != views.end()) first->TakeFocus();
  }

  void TakeTyping(ControlView& entry) {
    if (!entry.control.immediate) return;
    Do([this, &entry] {
      if (entry.is_pending() && entry.StoreTyped()) AcceptEntry(entry);
    });
  }

  // A window that opened between the press of the mouse and its release would swallow the click, so the entry
  // that was left waits for that.
  void TakeFocusMove(const QWidget* widget) {
    ControlView* reached = form_.ViewOf(widget);
    if (!reached || IsCloseButton(*reached)) return;
    const bool is_clicked = reached->Is(Kind::Button) || reached->Is(Kind::Check) || reached->Is(Kind::Drop);
    if (is_clicked && QApplication::mouseButtons() != Qt::NoButton) return;
    Do([this, reached] { AcceptEntriesLeftFor(reached); });
  }

  void Use(ControlView& view, const std::string& value) {
    if (!IsCloseButton(view) && !AcceptEntriesLeftFor(&view)) return;
    if (!view.IsUsable()) return;
    if (view.control.field) view.control.Store(value);
    view.Is(Kind::Button) ? Press(view) : window_.Accept(view.control);
  }

  // A "..." button starts from what was typed beside it, and what it brings needs no accepting.
  void Press(const ControlView& button) {
    std::vector<std::pair<ControlView*, std::string>> typed;
    for (ControlView& entry : form_.views()) {
      if (entry.own_button != &button || !entry.is_pending()) continue;
      if (!entry.StoreTyped()) entry.ClearPending();
      typed.emplace_back(&entry, entry.control.field->Text());
    }
    setCursor(Qt::WaitCursor);
    window_.Accept(button.control);
    unsetCursor();
    for (const auto& [entry, text] : typed) {
      if (entry->control.field->Text() != text) entry->ClearPending();
    }
  }

  /// False when one of them is refused, and has the focus again. One that shares its field with `reached` waits
  /// to be accepted, but what of it fits is kept, and shows at once as it is kept.
  bool AcceptEntriesLeftFor(const ControlView* reached) {
    for (ControlView& entry : form_.views()) {
      if (!entry.is_pending()) continue;
      if (reached && entry.SharesFieldWith(*reached)) {
        entry.StoreTyped();
        continue;
      }
      if (StoreFieldOf(entry)) AcceptEntry(entry);
      if (!ShowOutcome()) return false;
    }
    return true;
  }

  bool StoreFieldOf(const ControlView& entry) {
    for (ControlView& part : form_.views()) {
      if (!part.SharesFieldWith(entry) || part.StoreTyped()) continue;
      Notify(part.control.picture.Hint(), window_.title(), MessageBox::Icon::Exclamation);
      window_.Focus(part.control);
      return false;
    }
    return true;
  }

  void AcceptEntry(ControlView& entry) {
    entry.ClearPending();
    window_.Accept(entry.control);
  }

  void TakeEnter(ControlView* focused) {
    const bool acts_itself =
        focused && (focused->Is(Kind::Button) || (focused->Is(Kind::List) && focused->control.on_accept));
    if (ControlView* acting = acts_itself ? focused : form_.ViewOf(window_.default_button())) {
      Use(*acting, "");
    } else {
      AcceptEntriesLeftFor(nullptr);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    ControlView* focused = form_.ViewOf(focusWidget());
    if (const auto key = AlertKey(*event)) {
      Do([this, key] { window_.TakeKey(*key); });
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      Do([this, focused] { TakeEnter(focused); });
    } else if (focused && focused->control.immediate && form_.FirstList() && MovesInList(*event)) {
      static_cast<QObject*>(form_.FirstList()->widget)->event(event);
      event->accept();
    } else {
      ModalDialog::keyPressEvent(event);
    }
  }

  void reject() override {
    Post([this] { window_.Close(); });
  }

  bool IsCloseButton(const ControlView& view) const { return &view.control == window_.close_button(); }

  WindowManager& window_;
  const ControlView::Listener listener_{
      .on_typed = [this](ControlView& entry) { TakeTyping(entry); },
      .on_used = [this](ControlView& view,
                        std::string value) { Do([this, &view, value] { Use(view, value); }); },
      .post = [this](std::function<void()> action) { Do(std::move(action)); }};
  WindowForm form_;
  QObject while_open_;
};

}  // namespace

void RunWindowDialog(WindowManager& window) { WindowDialog(window).RunUntilClosed(); }

}  // namespace talverin
