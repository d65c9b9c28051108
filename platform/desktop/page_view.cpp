/*
 * Shows one page on a sheet of paper inside a scroll area. SetZoom and resizing both go through
 * FitPaper, which sizes the paper widget, and the widget derives its drawing scale from that size.
 * Wheel and arrow keys scroll until the page's edge, and past it they call on_scrolled_past with
 * -1 for back or 1 for forward.
 */
#include "platform/desktop/page_view.h"

#include <QScrollBar>
#include <QWheelEvent>

#include "platform/output/page_painter.h"

namespace talverin {
namespace {

constexpr int kGround = 12;  // Pixels around the paper.

}  // namespace

class PageView::Paper : public QWidget {
 public:
  explicit Paper(const Sheet& sheet) : painter_(sheet), sheet_width_(sheet.width()) {}

  Page page;

 private:
  void paintEvent(QPaintEvent*) override {
    const QRect paper = rect().marginsRemoved(QMargins() + kGround);
    // The painter then works in the sheet's own units, whatever the zoom.
    const double scale = static_cast<double>(paper.width()) / sheet_width_;
    QPainter painter(this);
    painter.fillRect(paper, Qt::white);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(paper.topLeft());
    painter.scale(scale, scale);
    painter_.Paint(painter, page);
  }

  PagePainter painter_;
  const int sheet_width_;
};

PageView::PageView(const Sheet& sheet) : sheet_size_(sheet.width(), sheet.height()), paper_(new Paper(sheet)) {
  setBackgroundRole(QPalette::Dark);
  setAlignment(Qt::AlignCenter);
  // A bar that came and went with the paper's size would change that size in turn.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setWidget(paper_);
}

void PageView::ShowPage(Page page) {
  paper_->page = std::move(page);
  paper_->update();
  // Each new page starts at its top, so ScrollToFoot has an effect only when called after this.
  verticalScrollBar()->setValue(0);
}

void PageView::SetZoom(int zoom) {
  zoom_ = zoom;
  FitPaper();
}

void PageView::ScrollToFoot() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

void PageView::FitPaper() {
  const QSize ground(2 * kGround, 2 * kGround);
  // The size is taken as if nothing needed scrolling, so a horizontal bar that appears does not
  // alter the fit.
  const QSize room = maximumViewportSize() - ground;
  const double to_width = room.width() / sheet_size_.width(), to_height = room.height() / sheet_size_.height();
  const double scale = zoom_ == kPageWidth   ? to_width
                       : zoom_ == kWholePage ? std::min(to_width, to_height)
                                             : zoom_ / 100.0 * logicalDpiX() / 1000;
  paper_->resize((sheet_size_ * scale).toSize() + ground);
}

void PageView::resizeEvent(QResizeEvent* event) {
  FitPaper();
  QScrollArea::resizeEvent(event);
}

// A page that fits whole is at both edges at once.
bool PageView::IsAtEdge(int direction) const {
  return verticalScrollBar()->value() == (direction < 0 ? 0 : verticalScrollBar()->maximum());
}

// A touch pad sends a notch of the wheel in many small pieces, and only a whole one turns the page.
void PageView::wheelEvent(QWheelEvent* event) {
  const int turned = -event->angleDelta().y();
  if (turned == 0 || !IsAtEdge(turned)) {
    wheel_past_edge_ = 0;
    return QScrollArea::wheelEvent(event);
  }
  wheel_past_edge_ += turned;
  // A whole notch is 120, so three pieces of 40 turn the page at the third. Scrolling away from
  // the edge starts the count anew.
  if (std::abs(wheel_past_edge_) < QWheelEvent::DefaultDeltasPerStep) return;
  // The count is cleared before the call, so the next page needs a full notch again.
  on_scrolled_past(std::exchange(wheel_past_edge_, 0) < 0 ? -1 : 1);
}

void PageView::keyPressEvent(QKeyEvent* event) {
  const int direction = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
  direction != 0 && IsAtEdge(direction) ? on_scrolled_past(direction) : QScrollArea::keyPressEvent(event);
}

}  // namespace talverin
