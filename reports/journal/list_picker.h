#pragma once

#include "frame/skeletons/parameter_window.h"
#include "platform/services/browse.h"

namespace talverin::journal {

/// A window around a list. Opened to select, it closes as completed with the chosen row in the table's record.
class ListPicker : public ParameterWindow {
 protected:
  ListPicker(const std::string& procedure, BrowseClass rows, std::string exit_text)
      : ParameterWindow(procedure), rows_(std::move(rows)), list_(List("?Browse:1", rows_)) {
    Control& select =
        AddDefaultButton(Button("?Select:2", "&Seleccionar", [this] { Choose(); }).Icon("select.ico"));
    select.hidden = request() != Request::Select;
    list_.OnAccept([this, &select] { Accept(select); });
    AddExitButton(std::move(exit_text));
    AddButton(Button("?Help", "Ayuda", [this] { TakeKey(Key::AltF11); }).Icon("Ayuda.ico"));
  }

  BrowseClass rows_;
  Control& list_;

 private:
  void Choose() {
    if (request() == Request::Select && rows_.ReadHighlighted()) Close(Response::Completed);
  }
};

}  // namespace talverin::journal
