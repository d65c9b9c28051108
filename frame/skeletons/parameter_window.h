#pragma once

#include <string>
#include <vector>

#include "frame/library.h"
#include "frame/skeletons/code_source.h"
#include "frame/skeletons/procedure_frame.h"
#include "platform/data/globals.h"
#include "platform/runtime/screen.h"

namespace talverin {

/// Every window of the library. A subclass declares its controls in its constructor and changes no global
/// before Init, since the user's right is checked in between.
class ParameterWindow : public WindowManager {
 public:
  /// The title is the one that the procedure is listed with.
  explicit ParameterWindow(const std::string& procedure);

  /// For a window that shares its title with another, and so is listed with a longer one.
  ParameterWindow(const std::string& procedure, std::string title);

  /// The whole life of the window; its answer is left in GLOBALRESPONSE.
  void Run();

  void TakeKey(Key key) override;

  /// Runs a lookup over a primed record; true when a row was chosen. A user with none of the four rights can
  /// only look, unless the call is direct.
  bool RunWindowLookup(void (*lookup)(), bool direct = false);

  /// Accepts an empty or a known code, and opens the lookup for any other. False when that is cancelled, and
  /// then the focus goes back to the entry.
  bool LookupOnAccept(Control& entry, const CodeSource& source);

  /// What a "..." button does; true when the field took a code.
  bool LookUp(Field field, const CodeSource& source);

  /// Says why the report cannot run, and moves the focus. Always false, for `return Refuse(...)`.
  bool Refuse(std::string text, Control& focus, std::string caption = "");

 protected:
  virtual void Init() {}
  virtual void Kill() {}

  /// The controls that security can lock, in the order that the security definer lists them.
  void Secure(std::vector<std::string> control_names) { QEVQUEUECTL = std::move(control_names); }

  /// The "Clasificado ?" box on GLO:CLASIFICADO, not yet on a line. Some windows show the text after two
  /// blanks.
  Control& ClassifiedBox(std::string text = "Clasificado ?") {
    return Check("?GLO:CLASIFICADO", std::move(text), glo.CLASIFICADO);
  }

  /// The line of "Salto de Pagina por Rompimiento ?", on GLO:SALTO.
  void AddPageBreakBox();

  /// The line of GLO:TIP_INF, "Resumido" or "Detallado"; answers its list.
  Control& AddReportKind();

  /// The default button and the close button, with their usual icons. The button refuses a month 13 that the
  /// books do not have before `run_report` is called.
  Control& AddReportButton(std::string name, std::string text, std::function<void()> run_report);
  Control& AddExitButton(std::string text) { return AddCloseButton("?Close", std::move(text), "Exits.ico"); }

  /// Empties GLO:QCL and, when "Clasificado ?" is ticked, runs the picker. False when the report must not run.
  bool AskClassification(void (*picker)(), Control& focus);

  /// Runs the picker on GLO:QCL as it stands. When it is cancelled, empties the queue, says so and answers
  /// false.
  bool RunPicker(void (*picker)(), Control& focus, std::string caption = "Cancelado en Clasificación");

  Request request() const { return frame_.request(); }

  MessageBox::Icon refusal_icon_ = MessageBox::Icon::Information;

 private:
  void DefineProcedureSecurity();

  ProcedureFrame frame_;
  std::vector<std::string> QEVQUEUECTL;
};

void Clear(const Fields& fields);
bool AnyEmpty(const Fields& fields);

}  // namespace talverin
