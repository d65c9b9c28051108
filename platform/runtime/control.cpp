/*
 * Carries values between a control and its field: ShownText turns the stored value into what the
 * user sees, and Store turns what the user typed or chose back into a value. Where there are
 * codes, they pair with the choices by position.
 */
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

Control& Control::Codes(std::vector<std::string> codes) {
  choice_codes = std::move(codes);
  return *this;
}

Control& Control::OnAccept(std::function<void()> handler) {
  on_accept = std::move(handler);
  return *this;
}

std::string Control::ShownText() const {
  if (!field) return text;
  if (kind == Kind::Entry && field->IsEmpty()) return "";
  // With choices "Uno" and "Dos" and codes "1" and "2", a field that holds "2" shows "Dos". A
  // value that matches no code is formatted below.
  for (std::size_t index = 0; index < choice_codes.size(); ++index) {
    if (choice_codes[index] == field->Text()) return choices.at(index);
  }
  // A lookup may bring a code longer than anyone could type, and the user must see the one that will be used.
  const bool whole = kind == Kind::Entry && picture.kind() == Picture::Kind::Text;
  return (whole ? Picture() : picture).Format(field->Get());
}

bool Control::Store(std::string_view typed) const {
  if (kind != Kind::Drop) return picture.Read(typed, *field);
  for (std::size_t index = 0; index < choices.size(); ++index) {
    // Either the choice or its code may be typed, but what gets stored is the list's own spelling.
    const std::string& stored = choice_codes.empty() ? choices[index] : choice_codes.at(index);
    if (SameText(choices[index], typed) || SameText(stored, typed)) return field->Set(stored);
  }
  return false;
}

void SetVisible(const Controls& controls, bool visible) {
  // Leaves the lock alone, so a control that security has hidden stays out of sight.
  for (Control& control : controls) control.hidden = !visible;
}

void SetEnabled(const Controls& controls, bool enabled) {
  for (Control& control : controls) control.disabled = !enabled;
}

}  // namespace talverin
