/*
 * Runs modal windows so that their actions are performed outside the toolkit's event loop. Post
 * queues an action and ends the loop, and Run then takes the actions in order. A timer ends the
 * loop on an interrupt too, so that CheckInterrupt can throw from Run or Execute and not from a
 * toolkit callback.
 */
#include "platform/desktop/modal_dialog.h"

#include <QApplication>
#include <QTimer>

#include "platform/output/toolkit.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

class InterruptWatch {
 public:
  explicit InterruptWatch(std::function<void()> wake) {
    QObject::connect(&timer_, &QTimer::timeout, [wake = std::move(wake)] {
      if (Interrupted()) wake();
    });
    timer_.start(std::chrono::milliseconds(100));
  }

 private:
  QTimer timer_;
};

}  // namespace

ModalDialog::ModalDialog(const std::string& title) : QDialog(TopWindow()) {
  setWindowTitle(WindowTitle(title));
  setModal(true);
  if (!parent()) setWindowFlags(Qt::Window);
}

void ModalDialog::Post(std::function<void()> action) {
  actions_.push_back(std::move(action));
  waiting_.quit();
}

void ModalDialog::Run(const std::function<bool()>& is_over) {
  const InterruptWatch watch([this] { waiting_.quit(); });
  while (!is_over()) {
    CheckInterrupt();
    if (actions_.empty()) {
      show();
      // Showing the window may itself post an action. Its quit would come before the loop starts
      // and have no effect, so the queue is looked at again.
      if (actions_.empty()) waiting_.exec();
    } else {
      // Taken off the queue before it runs, because the action may post others or clear the queue.
      const std::function<void()> action = std::move(actions_.front());
      actions_.pop_front();
      action();
    }
  }
}

int Execute(QDialog& dialog) {
  const InterruptWatch watch([&dialog] { dialog.reject(); });
  const int result = dialog.exec();
  CheckInterrupt();
  return result;
}

QWidget* TopWindow() { return QApplication::activeModalWidget(); }

QString WindowTitle(const std::string& title) { return FromUtf8(IsBlank(title) ? "Talverin" : Trim(title)); }

int WidthForTitle(const QWidget& window) {
  constexpr int kFrameButtons = 100;
  // A title 200 pixels wide asks for 250 + 100 = 350.
  return window.fontMetrics().horizontalAdvance(window.windowTitle()) * 5 / 4 + kFrameButtons;
}

}  // namespace talverin
