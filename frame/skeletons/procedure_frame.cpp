/*
 * Makes a named procedure the running one, and settles its rights, control locks and help by that
 * name. The constructor saves the caller's name and the destructor puts it back, so nested frames
 * must end in reverse order.
 */
#include "frame/skeletons/procedure_frame.h"

#include <utility>

#include "frame/library.h"
#include "platform/data/globals.h"
#include "platform/runtime/text.h"
#include "platform/services/dialogs.h"
#include "platform/services/rights.h"

namespace talverin {

ProcedureFrame::ProcedureFrame(std::string name)
    : name_(std::move(name)),
      caller_(ActiveErrorManager->GetProcedureName()),
      request_(std::exchange(GLOBALREQUEST, Request::None)) {
  GLOBALRESPONSE = Response::None;
  ActiveErrorManager->SetProcedureName(name_);
  qev.PROCESO = name_;
}

ProcedureFrame::~ProcedureFrame() { ActiveErrorManager->SetProcedureName(caller_); }

bool ProcedureFrame::CheckProcedureRights() const { return O_VERIFI(qev.USUARIO, qev.APLICACION, name_); }

void ProcedureFrame::ApplyControlSecurity(Control& control) const {
  if (LEERSPR(qev.APLICACION, name_) != "1") return;
  const std::string code = Upper(Clip(LEERSCC(qev.APLICACION, name_, control.name, qev.GRUPO)));
  // "1D" disables the control and any other code that starts with 1 hides it.
  if (code.starts_with('1')) control.lock = code == "1D" ? Control::Lock::Disabled : Control::Lock::Hidden;
  // A 2 needs a further character, and locks only under a Change request.
  if (code.starts_with('2') && code.size() > 1 && request_ == Request::Change)
    control.lock = Control::Lock::Disabled;
}

void ProcedureFrame::ShowProcedureHelp() const {
  O_TRAERTF(Replace(name_, ":", "_"), qev.APLICACION, kModuleName, name_);
}

}  // namespace talverin
