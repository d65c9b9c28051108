#include "platform/runtime/control.h"

#include "platform/runtime/text.h"

namespace talverin {

Control& Control::Tip(std::string tip_text) {
  tip = std::move(tip_text);
  return *this;
}

Control& Control::Icon(std::string icon_name) {
  icon = std::move(icon_name);
  return *this;
}

Control& Control::OnAccept(std::function<void()> handler) {
  on_accept = std::move(handler);
  return *this;
}

std::string Control::ShownText() const {
  if (!field) return text;
  if (kind == Kind::Entry && field->IsEmpty()) return "";
  // A lookup may bring a code longer than anyone could type, and the user must see the one that will be used.
  const bool whole = kind == Kind::Entry && picture.kind() == Picture::Kind::Text;
  return (whole ? Picture() : picture).Format(field->Get());
}

bool Control::Store(std::string_view typed) const {
  if (kind != Kind::Drop) return picture.Read(typed, *field);
  for (const std::string& choice : choices) {
    if (SameText(choice, typed)) return field->Set(choice);
  }
  return false;
}

void SetVisible(const Controls& controls, bool visible) {
  for (Control& control : controls) control.hidden = !visible;
}

void SetEnabled(const Controls& controls, bool enabled) {
  for (Control& control : controls) control.disabled = !enabled;
}

}  // namespace talverin
