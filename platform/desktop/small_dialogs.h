#pragma once

#include <optional>
#include <string>

#include "platform/runtime/screen.h"

/// The toolkit's own dialogs. Those that choose something answer nothing when cancelled.
namespace talverin {

int RunMessageBox(const MessageBox& box);
std::optional<Date> RunCalendar(Date offered);
std::optional<int> ChooseColor(int offered);

/// The filter is as the toolkit writes it: "Imágenes (*.png *.jpg)".
std::optional<std::string> ChooseFileToRead(const std::string& title, const std::string& offered,
                                            const std::string& filter);

/// It does not ask about replacing a file, since the name may still get its ending.
std::optional<std::string> ChooseFileToWrite(const std::string& offered, const std::string& filter);

}  // namespace talverin
