#pragma once

#include <QLabel>
#include <QPushButton>
#include <optional>
#include <string_view>

#include "platform/runtime/window_manager.h"

class QKeyEvent;

/// What the desktop's windows have in common.
namespace talverin {

/// A label that never takes its text for markup.
QLabel* NewLabel(std::string_view text = {});

/// A button that Enter presses only when its window says so.
QPushButton* NewButton(std::string_view text, std::string_view icon = {});

/// The toolkit's counterpart of an icon such as "Aceptar.ICO"; none for an unknown name.
QIcon NamedIcon(std::string_view name);

std::optional<WindowManager::Key> AlertKey(const QKeyEvent& event);

}  // namespace talverin
