#pragma once

#include "frame/skeletons/parameter_window.h"

/// Window parts: each declares its controls and handles their events, and the window places them on its lines.
namespace talverin {

/// The names by which security knows an entry and its "..." button.
struct CodeNames {
  std::string entry, button;
};

/// A coded entry and its lookup button.
class CodeField {
 public:
  CodeField(ParameterWindow& window, const CodeNames& names, Field field, Picture picture, CodeSource source);
  CodeField(const CodeField&) = delete;

  /// What is typed stays, known or not; only the button opens the lookup.
  void AcceptAnyCode() { entry.on_accept = nullptr; }

  Controls controls() const { return {entry, button}; }

  Control& entry;
  Control& button;

  /// Runs after a typed code is accepted, and after the button whatever its lookup answered.
  std::function<void()> on_taken;

 private:
  void Taken() const;

  CodeSource source_;
};

/// GLO:NVL.
class LevelField : public CodeField {
 public:
  LevelField(ParameterWindow& window, std::string button_name);
};

/// Two coded fields. Taking the first fills the last while that is empty.
class CodeRange {
 public:
  CodeRange(ParameterWindow& window, const CodeNames& first_names, Field first_field,
            const CodeNames& last_names, Field last_field, Picture picture, const CodeSource& source);

  void AcceptAnyCode();
  Controls controls() const { return {first.entry, first.button, last.entry, last.button}; }

  CodeField first, last;
};

/// GLO:CUENTA to GLO:CUENTA1, shown only while the box on GLO:TODAS_CUE is ticked.
class AccountRange : public CodeRange {
 public:
  AccountRange(ParameterWindow& window, std::string box_text, std::string first_button, std::string last_button,
               const CodeSource& source);

  void ToggleAccountRange() { SetVisible(controls(), glo.TODAS_CUE); }

  Control& box;
};

}  // namespace talverin
