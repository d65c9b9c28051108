#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/desktop_screen.h"
#include "tests/support/program.h"

/// A user with a keyboard and a mouse at the real widgets. Each act is done to the window on top, once the
/// program is waiting again.
namespace talverin::test::user {

using Act = std::function<void(QWidget& window)>;
using Acts = std::vector<Act>;

/// The desktop on a screen that nobody sees, with a configuration folder of the tests' own.
class Desktop {
 public:
  Desktop();

  /// The acts and the windows must end together.
  void Play(const std::function<void()>& program, const Acts& acts);

  static const Folder& configuration();

 private:
  std::optional<DesktopScreen> screen_;
};

/// Types all of it before the program can answer; "\t" is Tab and "\n" is Enter.
Act Types(std::string keys);
Act Hits(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
Act Clicks(std::string control);
Act HoldsMouseOn(std::string control);
Act ReleasesMouseOn(std::string control);
Act Chooses(std::string drop, std::string choice);
Act ClosesWindow();
Act Checks(std::function<void()> expectations);

Act SeesTitle(std::string title);
Act Sees(std::string control, std::string text);
Act SeesFocusOn(std::string control);
Act SeesLabels(Lines labels);                            ///< All that are visible.
Act SeesHighlighted(std::string list, std::string row);  ///< Cells joined by "|".

/// Expects a message box that starts with the text, and presses one of its buttons.
Act Answers(std::string start, std::string button = "&Aceptar");

QWidget& Named(QWidget& window, const std::string& control);

}  // namespace talverin::test::user
