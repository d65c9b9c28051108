#pragma once

#include "platform/runtime/screen.h"

namespace talverin {

/// A user at real windows. It is the screen in use for as long as it lives.
class Desktop : public Screen {
 public:
  /// Asks for a file of books; nothing when cancelled.
  virtual std::optional<std::string> ChooseBooks() = 0;
};

/// For the host, which finds it by name. The caller owns the answer.
extern "C" Desktop* NewDesktop();

}  // namespace talverin
