#pragma once

#include <QScrollArea>
#include <functional>

#include "platform/runtime/page.h"

namespace talverin {

/// One sheet of paper on a grey ground.
class PageView : public QScrollArea {
 public:
  /// A zoom is a percentage of the paper's real size, or one of these.
  static constexpr int kWholePage = 0, kPageWidth = -1;

  explicit PageView(const Sheet& sheet);

  void ShowPage(Page page);
  void SetZoom(int zoom);
  void ScrollToFoot();

  /// The user scrolled on past the head (-1) or the foot (1) of the page.
  std::function<void(int direction)> on_scrolled_past;

 private:
  class Paper;

  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool IsAtEdge(int direction) const;
  void FitPaper();

  const QSizeF sheet_size_;
  Paper* const paper_;
  int zoom_ = kPageWidth;
  int wheel_past_edge_ = 0;
};

}  // namespace talverin
