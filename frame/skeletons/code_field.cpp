/*
 * Ties a typed code and its "..." button to one CodeSource, so that both search the same table. A
 * typed code is checked first and the button goes straight to the lookup, and both report through
 * on_taken. Ranges and the account box are built from these parts.
 */
#include "frame/skeletons/code_field.h"

namespace talverin {

CodeField::CodeField(ParameterWindow& window, const CodeNames& names, Field field, Picture picture,
                     CodeSource source)
    : entry(window.Entry(names.entry, field, picture)),
      button(window.Button(names.button, "...", nullptr)),
      source_(std::move(source)) {
  // The handlers keep `this`, so the field must stay where it was built. A cancelled lookup skips
  // Taken here.
  entry.OnAccept([this, &window] {
    if (window.LookupOnAccept(entry, source_)) Taken();
  });
  button.OnAccept([this, &window] {
    window.LookUp(*entry.field, source_);
    Taken();
  });
}

void CodeField::Taken() const {
  // The callback is optional, and calling an empty std::function would throw.
  if (on_taken) on_taken();
}

LevelField::LevelField(ParameterWindow& window, std::string button_name)
    : CodeField(window, {"?glo:nvl", std::move(button_name)}, glo.NVL, "n3", Levels()) {}

CodeRange::CodeRange(ParameterWindow& window, const CodeNames& first_names, Field first_field,
                     const CodeNames& last_names, Field last_field, Picture picture, const CodeSource& source)
    : first(window, first_names, first_field, picture, source),
      last(window, last_names, last_field, picture, source) {
  // The fields are captured by value because the parameters end with the constructor. With the
  // last empty, taking "1105" makes the range 1105 to 1105; a last code already there stays.
  first.on_taken = [first_field, last_field] {
    if (last_field.IsEmpty()) last_field.Set(first_field.Text());
  };
}

void CodeRange::AcceptAnyCode() {
  first.AcceptAnyCode();
  last.AcceptAnyCode();
}

AccountRange::AccountRange(ParameterWindow& window, std::string box_text, std::string first_button,
                           std::string last_button, const CodeSource& source)
    : CodeRange(window, {"?glo:cuenta", std::move(first_button)}, glo.CUENTA,
                {"?glo:cuenta1", std::move(last_button)}, glo.CUENTA1, "s16", source),
      box(window.Check("?GLO:TODAS_CUE", std::move(box_text), glo.TODAS_CUE)) {
  // Nothing is shown or hidden until the box is accepted; a window that needs the right state from
  // the start calls ToggleAccountRange itself.
  box.OnAccept([this] { ToggleAccountRange(); });
}

}  // namespace talverin
