/*
 * Builds a form from a procedure's description, with an input for each global and argument it asks
 * for. The global inputs work on the shared globals, and the argument inputs on a vector that the
 * form owns and hands to the runner. AddInput picks the control by the variable's type and the
 * input's choices: a check box, a drop list, or an entry that may have a calendar or lookup button
 * beside it. When there is nothing to ask, RunReportForm accepts the default button itself instead
 * of showing the form.
 */
#include "host/menu/report_form.h"

#include <algorithm>

#include "platform/data/closing_month.h"
#include "platform/data/globals.h"
#include "platform/data/names.h"
#include "platform/data/tables.h"
#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"
#include "platform/services/dialogs.h"
#include "platform/services/lookups.h"

namespace talverin {
namespace {

/// The lookup beside an entry: each variable of `filled` primes a field of the record, and takes it back.
struct InputLookup {
  void (*lookup)();
  std::vector<std::pair<Field, Field>> filled;  ///< The button stands beside the last.
};

// The month goes last, so the button stands beside it, and one choice fills both year and month.
InputLookup Period(std::string& year, std::string& month) {
  return {PLIX0::SLCCPCG, {{year, cpc.ANO}, {month, cpc.MES}}};
}

std::optional<InputLookup> LookupOf(const Procedure::Input& input, Field field) {
  // These two go by the codes that the input names, so they serve arguments as well; the others
  // are tied to particular globals.
  if (input.codes == "PRO.IDTERCERO") return InputLookup{PLIX1::SLCPRO, {{field, pro.IDTERCERO}}};
  if (input.codes == "CUGH.AGRUPACION") return InputLookup{PLIXC::SLCCUGH, {{field, cugh.AGRUPACION}}};
  const InputLookup lookups[] = {Period(glo.ANO, glo.MES),
                                 Period(glo.ANO1, glo.MES1),
                                 Period(glo.ANO_INCIAL, glo.MES_INICIAL),
                                 Period(glo.ANO_FINAL, glo.MES_FINAL),
                                 {PLIX0::SLCNVL, {{glo.NVL, nvl.NIVEL}}},
                                 {PLIXC::SLCCUE, {{glo.CUENTA, cue.CUENTA}}},
                                 {PLIXC::SLCCUE, {{glo.CUENTA1, cue.CUENTA}}},
                                 {DWEN0::SLCPGGR, {{glo.PRESUPUESTO, pggr.PRESUPUESTO}}}};
  for (const InputLookup& lookup : lookups) {
    // Only the last variable is compared: glo.MES gets the period button, while glo.ANO gets none
    // of its own.
    if (lookup.filled.back().first == field) return lookup;
  }
  return std::nullopt;
}

void LookUp(const InputLookup& lookup) {
  // Primes the record with what the form holds now, before the lookup starts.
  for (const auto& [variable, column] : lookup.filled) column.Set(variable.Text());
  GLOBALREQUEST = Request::Select;
  lookup.lookup();
  // Any other response leaves the form's variables as they were, although the record's fields have
  // already been overwritten.
  if (GLOBALRESPONSE != Response::Completed) return;
  for (const auto& [variable, column] : lookup.filled) variable.Set(column.Text());
}

class ReportForm : public WindowManager {
 public:
  ReportForm(const MenuLine& line, const ReportRunner& run)
      : WindowManager(line.title), procedure_(*line.procedure), arguments_(procedure_.arguments.size()) {
    // A variant fixes the last argument, so its procedure must have at least one. The vector got
    // its full size in the initialiser and must not grow later, since the inputs refer to its
    // elements.
    if (line.variant) arguments_.back() = line.variant->last_argument;
    for (const Procedure::Input& input : procedure_.globals) {
      const NamedGlobal* global = FindGlobal(input.global);
      // Stops the whole form when a description names a global that is unknown or not open to the
      // user.
      if (!global || !global->user_may_set) throw Failure("Nombre desconocido: " + input.global);
      AddInput(input, "?" + input.global, global->field, global->picture);
    }
    // Leaves out the argument that a variant has fixed: of three arguments, a variant asks for
    // ?Argumento1 and ?Argumento2, a plain line for all three.
    for (std::size_t at = 0; at + (line.variant != nullptr) < arguments_.size(); ++at) {
      AddInput(procedure_.arguments[at], "?Argumento" + std::to_string(at + 1), arguments_[at], "s30");
    }
    // The runner is captured by reference and must outlive the form. The arguments are read at
    // each press, so a second run takes the values as edited since.
    AddDefaultButton(Button("?Reporte", "&Reporte", [this, &run] {
                       if (!RefuseMissingClosingMonth(*this)) run(arguments_);
                     }).Icon("Aceptar.ICO"));
    AddCloseButton("?Close", "&Salir", "Exits.ico");
    // Accepts the box once at the start, so that the account entries agree with its value before
    // the user touches it.
    if (Control* box = FindEditorOf(glo.TODAS_CUE)) Accept(box->OnAccept([this] { ToggleAccountRange(); }));
  }

  void TakeKey(Key key) override {
    if (key == Key::AltF11) Notify(title() + "\n\n" + procedure_.help, "Ayuda");
  }

 private:
  void ToggleAccountRange() {
    // These names are put together in AddInput's callers and in EntryFor, and must change with
    // them. A form that lacks one of the controls skips it.
    for (const char* name : {"?GLO:CUENTA", "?GLO:CUENTA:Boton", "?GLO:CUENTA1", "?GLO:CUENTA1:Boton"}) {
      if (Control* control = Find(name)) control->hidden = !glo.TODAS_CUE;
    }
  }

  void AddInput(const Procedure::Input& input, const std::string& name, Field field, Picture picture) {
    if (bool* flag = field.As<bool>()) {
      AddLine(Check(name, input.prompt, *flag));
      return;
    }
    // A prompt "Cuenta" becomes "Cuenta :", while one that ends in a colon or question mark stays
    // as it is.
    const bool is_punctuated = input.prompt.ends_with(':') || input.prompt.ends_with('?');
    AddLine(input.prompt + (is_punctuated ? "" : " :"), input.choices.empty()
                                                            ? EntryFor(input, name, field, picture)
                                                            : DropFor(name, field, input.choices));
  }

  Controls DropFor(const std::string& name, Field field, const std::vector<std::string>& choices) {
    Control& drop = Entry(name, field, {});
    drop.kind = Control::Kind::Drop;
    drop.choices = choices;
    // A value that the list does not take gives way to the first choice. AddInput comes here only
    // with choices, which front() needs.
    if (!drop.Store(field.Text())) drop.Store(choices.front());
    return {drop};
  }

  Controls EntryFor(const Procedure::Input& input, const std::string& name, Field field, Picture picture) {
    Controls controls{Entry(name, field, picture)};
    // A date gets the calendar whatever its codes say; the lookups are tried only for other types.
    if (Date* date = field.As<Date>()) {
      controls.push_back(Button(name + ":Boton", "...", [date] { *date = O_CALENDAR(*date); }));
    } else if (const std::optional<InputLookup> lookup = LookupOf(input, field)) {
      // The lookup is captured by value because the local one is gone by the time the button is
      // pressed.
      controls.push_back(Button(name + ":Boton", "...", [lookup] { LookUp(*lookup); }));
    }
    return controls;
  }

  const Procedure& procedure_;
  Procedure::Arguments arguments_;
};

}  // namespace

void RunReportForm(const MenuLine& line, const ReportRunner& run) {
  ReportForm form(line, run);
  // Going through the button keeps the check for a missing closing month in force here too.
  if (form.sections().empty()) return form.Accept(*form.default_button());
  form.Show();
}

bool AsksForClassification(const Procedure& report) {
  return std::ranges::any_of(
      report.globals, [](const Procedure::Input& input) { return SameText(input.global, "GLO:CLASIFICADO"); });
}

}  // namespace talverin
