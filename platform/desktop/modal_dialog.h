#pragma once

#include <QDialog>
#include <QEventLoop>
#include <deque>
#include <functional>
#include <string>

namespace talverin {

/// A modal window whose widgets do no work of their own: they post actions, and Run performs those one at a
/// time after the toolkit's loop has returned. So an action may throw, or open another window, and neither an
/// exception nor a second action ever passes through the toolkit.
class ModalDialog : public QDialog {
 public:
  explicit ModalDialog(const std::string& title);

  void Post(std::function<void()> action);

 protected:
  /// Shows the window until `is_over`, which is asked after each action. A signal ends it with ProgramEnd.
  void Run(const std::function<bool()>& is_over);

  /// Forgets what the user did ahead of the program.
  void DropPosted() { actions_.clear(); }

 private:
  std::deque<std::function<void()>> actions_;
  QEventLoop waiting_;
};

/// Runs one of the toolkit's own dialogs, and answers its result. A signal ends it with ProgramEnd.
int Execute(QDialog& dialog);

/// The window that a new one stands over; null for the first.
QWidget* TopWindow();

QString WindowTitle(const std::string& title);

/// The least width at which the window's title shows whole between the buttons of its frame.
int WidthForTitle(const QWidget& window);

}  // namespace talverin
