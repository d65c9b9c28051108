/*
 * Shows a modal progress window that has no event loop of its own: the caller's calls to Show keep
 * it alive. Between calls nothing is drawn or heard. Clicks and keys only set cancelled_ and
 * help_wanted_, which Show reads after letting the events through.
 */
#include "platform/desktop/progress_dialog.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>
#include <utility>

#include "platform/desktop/modal_dialog.h"
#include "platform/desktop/widgets.h"
#include "platform/output/toolkit.h"

namespace talverin {
namespace {

constexpr int kBarWidth = 380;

class ProgressDialog : public QDialog, public Progress {
 public:
  explicit ProgressDialog(const ProgressWindow& window) : QDialog(TopWindow()), window_(window) {
    setWindowTitle(WindowTitle(window.title));
    setModal(true);
    bar_->setFormat("%p %");
    bar_->setFixedWidth(kBarWidth);
    item_->setFixedWidth(kBarWidth);
    QPushButton* cancel = NewButton(window.cancel.text, "cancelar.ico");
    cancel->setObjectName(FromUtf8(window.cancel.name));
    connect(cancel, &QPushButton::clicked, this, &ProgressDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(item_);
    column->addWidget(bar_);
    column->addWidget(cancel, 0, Qt::AlignRight);
    cancel->setEnabled(window.cancel.IsEnabled());
    cancel->setVisible(window.cancel.IsVisible());
    show();
  }

  // The events must run before the flags are read, so that a click made since the last call counts
  // in this one. The help flag is cleared before the handler runs, so several presses between two
  // calls open the help once.
  bool Show(int percent, const std::string& item) override {
    bar_->setValue(percent);
    item_->setText(fontMetrics().elidedText(FromUtf8(Picture().Format(item)), Qt::ElideRight, kBarWidth));
    QApplication::processEvents();
    CheckInterrupt();
    if (std::exchange(help_wanted_, false) && window_.on_help) window_.on_help();
    return !cancelled_;
  }

 private:
  // Escape and the close box come here too, and may do no more than the button.
  void reject() override { cancelled_ = window_.cancel.IsVisible() && window_.cancel.IsEnabled(); }

  void keyPressEvent(QKeyEvent* event) override {
    // Or-ing keeps an earlier press that Show has not yet answered when another key follows.
    help_wanted_ |= AlertKey(*event) == WindowManager::Key::AltF11;
    QDialog::keyPressEvent(event);
  }

  // A copy, so the dialog does not depend on how long the caller keeps its own.
  const ProgressWindow window_;
  QLabel* const item_ = NewLabel();
  QProgressBar* const bar_ = new QProgressBar;
  bool cancelled_ = false;
  bool help_wanted_ = false;
};

}  // namespace

std::unique_ptr<Progress> OpenProgressDialog(const ProgressWindow& window) {
  return std::make_unique<ProgressDialog>(window);
}

}  // namespace talverin
