#pragma once

#include <optional>

#include "frame/skeletons/parameter_window.h"

namespace talverin {

/// The name of the balances' row editor, which their picker opens.
inline constexpr const char* kBalanceRowEditorName = "Vorb2:FrmQCL";

/// "Asignar Clasificacion": the priority and the range of the current row of GLO:QCL, edited in `qcl`.
class RowEditor : public ParameterWindow {
 public:
  explicit RowEditor(const std::string& procedure);

 protected:
  struct Bound {
    std::string& code;
    Control& entry;
    Control& button;
  };

  /// Where the row's codes come from: by default the third parties, or the reference table of its label. With
  /// none, a bound is taken as typed and its button does nothing.
  virtual std::optional<CodeSource> SourceOfCodes() const;

  /// False when the user gave up on what was typed.
  virtual bool CheckTyped(Bound& bound);
  virtual void PressButton(Bound& bound);

  Bound from_, to_;
  Line* bounds_line_;

 private:
  Bound DeclareBound(std::string& code, std::string entry_name, std::string button_name);
  void FillEmptyUpperBound(const Bound& changed);
};

/// Whether the row being edited has that label.
bool RowIs(std::string_view label);

/// The listing of one of the editor's exported names.
Procedure RowEditorListing(std::string name);

extern "C" void Vorb2_FrmQCL();

}  // namespace talverin
