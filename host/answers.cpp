/*
 * Checks the command line's settings when constructed, then puts them into the globals or into
 * windows. Apply prefers a control of the window, going through Type so that locks, pictures and
 * Accept take effect as for a user's typing; without a control, the value goes straight into the
 * global. ClassifyRows presses the edit button once for each range, and FillRowEditor learns from
 * the shared edited_range_ which one to write. The two final checks read what the windows recorded
 * on the way, so they belong after the windows have run.
 */
#include "host/answers.h"

#include <algorithm>

#include "host/nearest_names.h"
#include "platform/data/closing_month.h"
#include "platform/data/globals.h"
#include "platform/data/names.h"
#include "platform/runtime/failure.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr const char* kClassificationList = "?GLO:QCL";
constexpr const char* kEditRowButton = "?Button2";

[[noreturn]] void RefuseValue(const Setting& setting, const std::string& hint) {
  throw UsageError("El valor «" + Quotable(setting.value) + "» no sirve para " + Quotable(setting.name) + ". " +
                   hint);
}

std::string HintFor(const Control& control) {
  if (control.kind == Control::Kind::Check) return "Escriba 1 o 0";
  if (control.kind == Control::Kind::Drop) return "Los valores son: " + Join(control.choices, ", ");
  return control.picture.Hint();
}

// A window's own fields are known only to the window, so the globals alone are offered.
[[noreturn]] void RefuseName(const Setting& setting) {
  throw UsageError("Nombre desconocido: " + Quotable(setting.name) +
                   SuggestionOf(setting.name, SettableGlobalNames()));
}

// Once every value is in, since the year may come after its month. A month given twice holds the later value.
void RefuseMissingClosingMonths(const std::vector<Setting>& settings) {
  std::vector<Field> checked;
  // Walking backwards meets the value in force first, and `checked` skips the earlier ones. Fields
  // are compared, not names, so two settings that find the same global count as one.
  for (auto setting = settings.rbegin(); setting != settings.rend(); ++setting) {
    const NamedGlobal* global = FindGlobal(setting->name);
    if (!global || std::ranges::find(checked, global->field) != checked.end()) continue;
    checked.push_back(global->field);
    const std::string missing = MissingClosingMonth(global->field);
    if (!missing.empty()) RefuseValue(*setting, missing);
  }
}

void CheckUnlocked(const WindowManager& window, const Control& control) {
  if (control.lock == Control::Lock::None) return;
  throw Failure("La seguridad no permite usar " + control.name + " en «" + window.title() + "»");
}

void Type(WindowManager& window, Control& control, const Setting& setting) {
  CheckUnlocked(window, control);
  const bool is_clicked = control.kind == Control::Kind::Check || control.kind == Control::Kind::Drop;
  // Read before Store overwrites it, since the comparison below needs the old text.
  const std::string before = control.field->Text();
  if (!control.Store(setting.value)) RefuseValue(setting, HintFor(control));
  // Nobody can click a box into the state that it already has.
  const bool changed = control.kind == Control::Kind::Drop || control.field->Text() != before;
  // A drop list is accepted even when its value stays the same. Typed entries are stored without
  // Accept.
  if (is_clicked && changed) window.Accept(control);
}

// A window's own fields have no name outside it, other than that of their control.
Control* FindOwnField(WindowManager& window, const std::string& name) {
  Control* control = Upper(name).starts_with("LOC:") ? window.Find("?" + name) : nullptr;
  // A display control counts as not found, so a setting that names one ends in CheckFieldsTaken's
  // refusal.
  return control && control->field && control->kind != Control::Kind::Display ? control : nullptr;
}

// `labels` holds the rows already passed, so its size is the index of the current one: a match on
// the third row answers 2. Without a match it has become the full list for the message.
int RowOfLabel(const std::string& label) {
  std::vector<std::string> labels;
  for (const QCL& row : glo.QCL.rows()) {
    if (SameText(row.CLASIFICA, label)) return static_cast<int>(labels.size());
    labels.push_back(row.CLASIFICA);
  }
  throw Failure("No se puede clasificar por " + Quotable(label) + ". Los campos son: " + Join(labels, ", "));
}

}  // namespace

// Only a reference to the options is kept, and edited_range_ points into their ranges, so they
// must outlive this object.
Answers::Answers(const RunOptions& options) : options_(options) {
  for (const Setting& setting : options.settings) {
    const NamedGlobal* global = FindGlobal(setting.name);
    if (global && !global->user_may_set)
      throw UsageError(Quotable(setting.name) + " no se puede cambiar con --set");
    if (!global && !Upper(setting.name).starts_with("LOC:")) RefuseName(setting);
  }
}

void Answers::SetGlobals() {
  if (!options_.ranges.empty()) glo.CLASIFICADO = true;
  for (const Setting& setting : options_.settings) Apply(setting, nullptr);
  RefuseMissingClosingMonths(options_.settings);
}

void Answers::FillWindow(WindowManager& window) {
  if (Control* box = window.FindEditorOf(glo.CLASIFICADO);
      box && box->IsVisible() && !options_.ranges.empty()) {
    // Ticked before the settings are applied, and through Type, so that the window reacts to it. A
    // hidden box is left alone.
    Type(window, *box, {"GLO:CLASIFICADO", "1"});
  }
  for (const Setting& setting : options_.settings) Apply(setting, &window);
  RefuseMissingClosingMonths(options_.settings);
}

// A LOC: name without a control here passes through both branches in silence, because another
// window may have it.
void Answers::Apply(const Setting& setting, WindowManager* window) {
  const NamedGlobal* global = FindGlobal(setting.name);
  Control* control = nullptr;
  if (window) control = global ? window->FindEditorOf(global->field) : FindOwnField(*window, setting.name);
  if (control) {
    Type(*window, *control, setting);
    fields_taken_.insert(setting.name);
  } else if (global && !global->picture.Read(setting.value, global->field)) {
    RefuseValue(setting, global->picture.Hint());
  }
}

void Answers::ClassifyRows(WindowManager& picker) {
  Control* list = picker.Find(kClassificationList);
  if (!list) return;
  for (const ClassifiedRange& range : options_.ranges) {
    list->list->Highlight(RowOfLabel(range.label));
    // Set only around the press, so that IsEditingRow holds while the editor opened by it runs.
    edited_range_ = &range;
    Press(picker, *picker.Find(kEditRowButton));
    edited_range_ = nullptr;
  }
  ranges_taken_ = true;
}

void Answers::FillRowEditor(WindowManager& editor) {
  const ClassifiedRange& range = *edited_range_;
  // The range's position counted from one: for the second range the pointers differ by 1, which
  // gives 2.
  const auto priority = edited_range_ - options_.ranges.data() + 1;
  // The label stands as the setting's name, so a refused value is reported under the field that
  // the user classified by.
  Type(editor, *editor.FindEditorOf(qcl.CNS), {range.label, std::to_string(priority)});
  Type(editor, *editor.FindEditorOf(qcl.DESDE), {range.label, range.from});
  Type(editor, *editor.FindEditorOf(qcl.HASTA), {range.label, range.to});
}

void Answers::CheckFieldsTaken() const {
  for (const Setting& setting : options_.settings) {
    if (!FindGlobal(setting.name) && !fields_taken_.contains(setting.name)) RefuseName(setting);
  }
}

void Answers::CheckRangesTaken() const {
  if (!options_.ranges.empty() && !ranges_taken_) throw Failure("Este informe no se puede clasificar");
}

void Press(WindowManager& window, Control& button) {
  CheckUnlocked(window, button);
  window.Accept(button);
}

}  // namespace talverin
