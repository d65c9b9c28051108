#pragma once

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <deque>

#include "platform/desktop/control_view.h"
#include "platform/runtime/window_manager.h"

namespace talverin {

/// Lays a window's sections, lines and buttons out on a widget, and keeps them as the window has them.
class WindowForm {
 public:
  /// The listener must outlive the form.
  WindowForm(const WindowManager& window, QWidget& ground, const ControlView::Listener& listener);

  void Refresh();

  /// In tab order.
  std::deque<ControlView>& views() { return views_; }

  // Null when there is none.
  ControlView* ViewOf(const Control* control);
  ControlView* ViewOf(const QWidget* widget);
  ControlView* FirstList();

 private:
  struct Prompt {
    const Line& line;
    QLabel* label;
    ControlView* first_view;
  };

  void AddSection(const Section& section, QVBoxLayout& column);
  void AddLine(const Line& line, QGridLayout& grid);
  QHBoxLayout* NewCell(const Controls& controls, QWidget& ground);
  ControlView& AddView(Control& control, QWidget& ground);
  void ChainTabOrder();
  void AlignPrompts();

  const ControlView::Listener& listener_;
  std::deque<ControlView> views_;
  std::vector<Prompt> prompts_;
  std::vector<std::pair<const Section*, QWidget*>> frames_;
  QGridLayout* outer_grid_ = nullptr;  ///< Of the last section that is not inside another.
};

}  // namespace talverin
