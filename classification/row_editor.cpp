/*
 * Edits one row of the classification queue through the global `qcl`, which the caller must have
 * filled with that row. The controls are tied straight to its fields, and the queue itself is
 * changed when "Aceptar" puts the row back; "Cancelar" has no such step. Both bounds share the
 * same handlers, for a typed code and for the lookup button, and a lower bound can fill an empty
 * upper one.
 */
#include "classification/row_editor.h"

#include "platform/runtime/text.h"

namespace talverin {
namespace {

const Listed kEditor{RowEditorListing(kBalanceRowEditorName)};

}  // namespace

RowEditor::RowEditor(const std::string& procedure)
    : ParameterWindow(procedure),
      from_(DeclareBound(qcl.DESDE, "?QCL:DESDE", "?Button3")),
      to_(DeclareBound(qcl.HASTA, "?QCL:HASTA", "?Button4")) {
  AddLine("Clasificacion :", {Display("?QCL:CLASIFICA", qcl.CLASIFICA, "s20")});
  AddLine("Prioridad", {Spin("?QCL:CNS", qcl.CNS, "n3")}, {Display("?QCL:CAMPO", qcl.CAMPO, "s40")});
  AddLine("", {Label("Desde")}, {Label("Hasta")});
  bounds_line_ = &AddLine("", {from_.entry, from_.button}, {to_.entry, to_.button});
  AddReportButton("?Button2", "Aceptar", [this] {
    glo.QCL.Put();
    Close(Response::Completed);
  });
  AddCloseButton("?Cancel", "Cancelar", "cancelar.ico");
  Secure({"?QCL:DESDE", "?Button3", "?QCL:HASTA", "?Button4", "?Button2", "?Cancel"});

  // The handlers keep a pointer to the member from_ or to_, not to the loop's variable, so it
  // stays good as long as the editor does.
  for (Bound* bound : {&from_, &to_}) {
    bound->entry.OnAccept([this, bound] {
      // A code that was given up is not copied to the other bound.
      if (CheckTyped(*bound)) FillEmptyUpperBound(*bound);
    });
    bound->button.OnAccept([this, bound] {
      PressButton(*bound);
      FillEmptyUpperBound(*bound);
    });
  }
}

std::optional<CodeSource> RowEditor::SourceOfCodes() const {
  return RowIs("Tercero") ? ThirdParties() : ReferenceCodes(qcl.CLASIFICA, qcl.IND_CIA);
}

bool RowEditor::CheckTyped(Bound& bound) {
  std::optional<CodeSource> source = SourceOfCodes();
  // Direct() is called on a moved source, which is used up by it. That is why each check and each
  // button press asks for a new one.
  return !source || LookupOnAccept(bound.entry, std::move(*source).Direct());
}

void RowEditor::PressButton(Bound& bound) {
  if (std::optional<CodeSource> source = SourceOfCodes()) LookUp(bound.code, std::move(*source).Direct());
}

RowEditor::Bound RowEditor::DeclareBound(std::string& code, std::string entry_name, std::string button_name) {
  // The button starts with no action; the constructor attaches one once both bounds exist.
  return {code, Entry(std::move(entry_name), code, "s20"), Button(std::move(button_name), "...", nullptr)};
}

void RowEditor::FillEmptyUpperBound(const Bound& changed) {
  // Typing "10" in an empty range gives 10 to 10, a single code. A filled upper bound is kept, and
  // changing the upper one does not touch the lower. The test is by address, so callers must pass
  // the member, not a copy.
  if (&changed == &from_ && IsBlank(to_.code)) to_.code = from_.code;
}

bool RowIs(std::string_view label) { return SameText(qcl.CLASIFICA, label); }

Procedure RowEditorListing(std::string name) {
  return {.name = std::move(name),
          .kind = Procedure::Kind::Dialog,
          .title = "Asignar Clasificacion",
          .help =
              "Dé al campo una prioridad mayor que cero (1 es el grupo más externo) y el rango de códigos que "
              "entra en el informe. Con prioridad 0 el campo no se usa."};
}

void Vorb2_FrmQCL() { RowEditor(kEditor.name()).Run(); }

}  // namespace talverin
