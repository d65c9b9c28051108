/*
 * Puts a calendar and a procedure's help in front of the user through the runtime's screen and
 * message calls, keeping nothing between calls.
 */
#include "platform/services/dialogs.h"

#include "platform/runtime/procedure.h"
#include "platform/runtime/screen.h"

namespace talverin {

Date O_CALENDAR(Date date) { return screen().ChooseDate(date).value_or(date); }

void O_TRAERTF(std::string_view document, std::string_view application, std::string_view module,
               std::string_view procedure) {
  const Procedure* listed = FindProcedure(procedure);
  // A name that FindProcedure does not know is shown itself, in place of title and help.
  const std::string help = listed ? listed->title + "\n\n" + listed->help : std::string(procedure);
  Notify(help + "\n\n" + std::string(application) + " / " + std::string(module) + " / " + std::string(document),
         "Ayuda");
}

}  // namespace talverin
