/*
 * Lets the user set, group by group, which controls of a procedure are disabled or hidden, and
 * whether its security applies at all. The list shows one group at a time and ShowGroup rebuilds
 * it, while edits are also kept in `changes_`, so they outlast a switch of group and take
 * precedence over the stored codes. Nothing is written until Save, which stores the flag and all
 * the changes in one transaction; closing the window without it drops them.
 */
#include <algorithm>

#include "platform/data/globals.h"
#include "platform/data/select.h"
#include "platform/runtime/text.h"
#include "platform/services/dialogs.h"
#include "platform/services/rights.h"

namespace talverin {
namespace {

struct Restriction {
  const char* code;
  const char* name;
};

constexpr Restriction kRestrictions[] = {
    {"", "Libre"}, {"1D", "Deshabilitado"}, {"1O", "Oculto"}, {"2D", "Deshabilitado al modificar"}};

std::string NameOfCode(const std::string& code) {
  for (const Restriction& restriction : kRestrictions) {
    if (SameText(restriction.code, code)) return restriction.name;
  }
  // A code outside the table is shown as it is stored.
  return code;
}

// A name such as "?Button5" tells the user nothing; its prompt and its text do.
std::string Describe(const Control& control, const WindowManager& window) {
  std::string prompt;
  for (const Section& section : window.sections()) {
    for (const Line& line : section.lines) {
      for (const Controls& cell : line.cells) {
        // Controls are told apart by address, so `control` must be the window's own object and not
        // a copy.
        if (std::ranges::any_of(cell, [&](const Control& one) { return &one == &control; }))
          prompt = line.prompt;
      }
    }
  }
  // "&" marks a shortcut letter and is taken out: "&Guardar" reads "Guardar".
  return Trim(Replace(prompt + " " + control.text, "&", ""));
}

class ControlCodes : public ListModel {
 public:
  explicit ControlCodes(WindowManager& window) : window_(window) {}

  std::vector<Column> Columns() const override {
    return {{"Control", "s30"}, {"En la ventana", "s40"}, {"Restricción", "s30"}};
  }
  int Count() override { return static_cast<int>(rows.size()); }
  std::string Text(int row, int column) override {
    const SCC& shown = rows.at(row);
    // Every CONTROL in `rows` must exist in the window, because the result of Find is used
    // directly.
    if (column == 1) return Describe(*window_.Find(shown.CONTROL), window_);
    return column == 0 ? shown.CONTROL : NameOfCode(shown.CODIGO);
  }

  std::vector<SCC> rows;

 private:
  WindowManager& window_;
};

class SecurityDefiner : public WindowManager {
 public:
  SecurityDefiner(const std::vector<std::string>& controls, WindowManager& window)
      : WindowManager("Seguridad de " + qev.PROCESO), controls_(controls), codes_(window) {
    AddLine(Check("?Activa", "&Aplicar la seguridad de este procedimiento", secured_));
    Control& groups = Drop("?Grupo", group_, "").OnAccept([this] { ShowGroup(); });
    for (Rows rows = Select(Sql("SELECT DISTINCT USU.GRUPO FROM USU"), {usu.GRUPO}); rows.Next();) {
      groups.choices.push_back(usu.GRUPO);
    }
    AddLine("Grupo :", {groups});
    AddLine(List("?Controles", codes_));
    Controls choices;
    for (const Restriction& restriction : kRestrictions) {
      choices.push_back(Button(std::string("?") + restriction.name, restriction.name,
                               [this, restriction] { Restrict(restriction); }));
    }
    AddLine("", choices);
    AddDefaultButton(Button("?Guardar", "&Guardar", [this] { Save(); }).Icon("Aceptar.ICO"));
    AddCloseButton("?Cancel", "Cancelar", "cancelar.ico");
    // Fills the list for the user's own group, with which `group_` starts, before any other is
    // picked.
    ShowGroup();
  }

 private:
  void ShowGroup() {
    codes_.rows.clear();
    for (const std::string& control : controls_) {
      codes_.rows.push_back({qev.APLICACION, procedure_, group_, control, CodeOf(control)});
    }
  }

  // An unsaved change comes first; otherwise switching groups and back would show the stored code
  // again.
  std::string CodeOf(const std::string& control) const {
    for (const SCC& change : changes_) {
      if (change.GRUPO == group_ && change.CONTROL == control) return change.CODIGO;
    }
    return LEERSCC(qev.APLICACION, procedure_, control, group_);
  }

  void Restrict(const Restriction& restriction) {
    // An empty list has no highlighted row to change.
    if (codes_.rows.empty()) return;
    SCC& row = codes_.rows.at(codes_.highlighted());
    row.CODIGO = restriction.code;
    // Keeps at most one change per group and control: choosing "1D" and then "1O" leaves only "1O"
    // to save.
    std::erase_if(changes_,
                  [&](const SCC& old) { return old.GRUPO == row.GRUPO && old.CONTROL == row.CONTROL; });
    changes_.push_back(row);
    // A restriction switches the procedure's security on; setting a control free does not switch
    // it off.
    if (!row.CODIGO.empty()) secured_ = true;
  }

  void Save() {
    const std::unique_ptr<Transaction> transaction = BeginTransaction();
    const Sql of_procedure("APLICACION = ? AND UPPER(PROCESO) = ?", qev.APLICACION, Upper(procedure_));
    SPR security{qev.APLICACION, procedure_, secured_ ? "1" : "0"};
    // Deleting first makes the insert work whether or not a row exists, and clears one whose
    // procedure name differs in letter case.
    transaction->Execute(Sql("DELETE FROM SPR WHERE ?", of_procedure));
    transaction->Insert(security);
    for (SCC& change : changes_) {
      transaction->Execute(Sql("DELETE FROM SCC WHERE ? AND GRUPO = ? AND UPPER(CONTROL) = ?", of_procedure,
                               change.GRUPO, Upper(change.CONTROL)));
      // A free control is stored as no row at all, so an empty code only deletes.
      if (!change.CODIGO.empty()) transaction->Insert(change);
    }
    transaction->Commit();
    Close(Response::Completed);
  }

  const std::vector<std::string>& controls_;
  // Must stay above `secured_`, whose initializer reads it; members are initialized in the order
  // declared.
  const std::string procedure_ = qev.PROCESO;
  bool secured_ = LEERSPR(qev.APLICACION, procedure_) == "1";
  std::string group_ = qev.GRUPO;
  ControlCodes codes_;
  std::vector<SCC> changes_;
};

}  // namespace

// Both arguments are held by reference, so they must last until Show returns.
void QEV045(const std::vector<std::string>& QEVQUEUECTL, WindowManager& window) {
  SecurityDefiner(QEVQUEUECTL, window).Show();
}

}  // namespace talverin
