/*
 * Opens the desktop, settles which books to use and runs the menu over them. The desktop comes
 * first because it asks for the books, and it stays open to show a failure.
 */
#include "host/menu_command.h"

#include "host/library.h"
#include "host/menu/menu_window.h"
#include "host/session.h"
#include "host/toolkit.h"
#include "platform/data/drivers/books.h"

namespace talverin {

void RunMenu(const RunOptions& options) {
  const std::unique_ptr<Desktop> desktop = OpenDesktop();
  const std::optional<std::string> address = options.books.empty() ? desktop->ChooseBooks() : options.books;
  // Leaving the choice without books is no error.
  if (!address) return;
  try {
    const Library library;
    const Session session(*address);
    RunMenuWindow(ShortNameOf(*address), options.company, library.AsCaller());
  } catch (const Failure& failure) {
    // Whoever started the program from an icon sees no standard error.
    ShowFailure(failure);
    // The caller still gets the failure after the user has seen it.
    throw;
  }
}

}  // namespace talverin
