/*
 * Runs a parameter window from the rights check to its final answer, and gives its parts their
 * common lookups, refusals and buttons. Lookups and pickers are separate procedures that talk to
 * the window through globals: a request goes in by GLOBALREQUEST and the outcome comes back in
 * GLOBALRESPONSE. Code that calls one must therefore read the answer before anything else runs.
 */
#include "frame/skeletons/parameter_window.h"

#include <algorithm>

#include "platform/data/closing_month.h"
#include "platform/data/fetch.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"
#include "platform/services/dialogs.h"
#include "platform/services/rights.h"

namespace talverin {

// The procedure must be a listed one, since the title is read straight from the entry found.
ParameterWindow::ParameterWindow(const std::string& procedure)
    : ParameterWindow(procedure, FindProcedure(procedure)->title) {}

ParameterWindow::ParameterWindow(const std::string& procedure, std::string title)
    : WindowManager(std::move(title)), frame_(procedure) {}

void ParameterWindow::Run() {
  // Set first, so that a user without the right leaves the caller with a cancelled answer.
  GLOBALRESPONSE = Response::Cancelled;
  if (!frame_.CheckProcedureRights()) return;
  for (const std::string& name : QEVQUEUECTL) {
    Control* control = Find(name);
    // A secured name that matches no control stops the window before it opens, rather than leaving
    // a control unlocked unnoticed.
    if (!control) throw Failure(frame_.name() + " no tiene el control " + name);
    frame_.ApplyControlSecurity(*control);
  }
  Init();
  const Response response = Show();
  Kill();
  // Lookups opened from the window overwrite GLOBALRESPONSE, so the window's own answer is kept
  // aside and stored last, after Kill.
  GLOBALRESPONSE = response;
}

void ParameterWindow::TakeKey(Key key) {
  if (key == Key::AltF11) frame_.ShowProcedureHelp();
  if (key == Key::AltF12) DefineProcedureSecurity();
}

void ParameterWindow::DefineProcedureSecurity() {
  // The answer is the position of the button in the list, so "&Sí" must stay first.
  constexpr int kYes = 0;
  const MessageBox question{.text = "Define Seguridad en VORB2\n para el Procedimiento :\n ? " + frame_.name(),
                            .caption = "VORB2 VERSION " + Clip(qev.CNFOPCION),
                            .buttons = {"&Sí", "Cancelar"}};
  if (screen().Ask(question) != kYes) return;
  qev.PROCESO = frame_.name();
  if (O_VERIFI(qev.USUARIO, qev.APLICACION, "QEV045")) QEV045(QEVQUEUECTL, *this);
}

bool ParameterWindow::RunWindowLookup(void (*lookup)(), bool direct) {
  // A window opened only to view does not start a lookup unless it is direct; GLOBALRESPONSE is
  // then left as it was.
  if (!direct && request() == Request::View) return false;
  const bool may_choose = direct || qev.A_ADI || qev.A_MOD || qev.A_BOR || qev.A_VERONLY;
  GLOBALREQUEST = may_choose ? Request::Select : Request::View;
  lookup();
  return GLOBALRESPONSE == Response::Completed;
}

bool ParameterWindow::LookupOnAccept(Control& entry, const CodeSource& source) {
  if (entry.field->IsEmpty()) return true;
  source.Prime(entry.field->Text());
  // The lookup opens only when the fetch fails, and LookUp primes the record again before it does.
  if (Fetch(source.record) || LookUp(*entry.field, source)) return true;
  Focus(entry);
  return false;
}

bool ParameterWindow::LookUp(Field field, const CodeSource& source) {
  source.Prime(field.Text());
  // The field is written only after a row was chosen, so cancelling keeps what was typed.
  return RunWindowLookup(source.lookup, source.direct) && field.Set(source.code.Text());
}

bool ParameterWindow::Refuse(std::string text, Control& focus, std::string caption) {
  ShowFailure(std::move(text), std::move(caption), refusal_icon_);
  Focus(focus);
  return false;
}

void ParameterWindow::AddPageBreakBox() {
  AddLine(Check("?GLO:SALTO", "Salto de Pagina por Rompimiento ?", glo.SALTO)
              .Tip("Salto de Pagina por Rompimiento"));
}

Control& ParameterWindow::AddReportKind() {
  Control& kinds = Drop("?GLO:TIP_INF", glo.TIP_INF, "Resumido|Detallado").Tip("Tipo de Informe");
  AddLine("Tipo de Informe :", {kinds});
  return kinds;
}

Control& ParameterWindow::AddReportButton(std::string name, std::string text,
                                          std::function<void()> run_report) {
  auto unless_refused = [this, run_report = std::move(run_report)] {
    // The month is checked at each press, because the user can change the period while the window
    // is open.
    if (!RefuseMissingClosingMonth(*this)) run_report();
  };
  return AddDefaultButton(
      Button(std::move(name), std::move(text), std::move(unless_refused)).Icon("Aceptar.ICO"));
}

bool ParameterWindow::AskClassification(void (*picker)(), Control& focus) {
  // Emptied even when the box is not ticked, so that choices from an earlier run do not carry
  // over.
  glo.QCL.Free();
  return !glo.CLASIFICADO || RunPicker(picker, focus);
}

bool ParameterWindow::RunPicker(void (*picker)(), Control& focus, std::string caption) {
  picker();
  if (GLOBALRESPONSE == Response::Completed) return true;
  // A cancelled picker may have left some choices in the queue.
  glo.QCL.Free();
  return Refuse("Proceso no Continuado ", focus, std::move(caption));
}

void Clear(const Fields& fields) {
  for (const Field& field : fields) field.Clear();
}

bool AnyEmpty(const Fields& fields) {
  // An empty list answers false.
  return std::any_of(fields.begin(), fields.end(), [](const Field& field) { return field.IsEmpty(); });
}

}  // namespace talverin
