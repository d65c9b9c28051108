/*
 * Runs a select and puts its rows, one at a time, into fields. Rows opens the cursor as it is made
 * and Next moves it on; a DatabaseError in either goes to Refuse, which words it for the user.
 * SelectColumns, SelectOne and Count are built on Rows.
 */
#include "platform/data/select.h"

#include <map>

#include "platform/runtime/screen.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

Fields BufferFieldsOf(std::string_view column_list) {
  Fields fields;
  for (const std::string& name : Split(column_list, ',')) {
    const auto [table, column] = FindQualifiedColumn(Trim(name));
    if (!column) throw Failure("Columna desconocida: " + name);
    fields.push_back(Record(*table)[*column]);
  }
  return fields;
}

}  // namespace

Rows::Rows(const Sql& select, Fields into, Refusal refusal)
    : select_(select), into_(std::move(into)), refusal_(refusal) {
  try {
    // Thrown inside the try, so an empty statement is shown just as a database error is.
    if (select_.empty()) throw DatabaseError("Falta la sentencia que deja la ventana de este informe", "SQL");
    cursor_ = books().Query(select_);
  } catch (const DatabaseError& error) {
    Refuse(error);
  }
}

bool Rows::Next(const Fields& into) {
  CheckInterrupt();
  try {
    if (cursor_ && cursor_->Next(into)) return true;
  } catch (const DatabaseError& error) {
    Refuse(error);
  }
  // After the last row or an error, further calls answer false without asking the database again.
  cursor_.reset();
  return false;
}

void Rows::Refuse(const DatabaseError& error) {
  CheckInterrupt();
  if (error.explained) return Show(error.what());
  std::string text = Replace(refusal_.wording, "{error}", "Error de la base de datos");
  text = Replace(Replace(text, "{code}", error.code), "{driver}", error.what());
  // The statement goes in last, so a "{code}" within it stays as written.
  Show(Replace(text, "{statement}", select_.text()));
}

void Rows::Show(const std::string& text) const {
  if (refusal_.shown == Refusal::Shown::InStopPrompt) return Stop(text);
  ShowFailure(text, "", MessageBox::Icon::None);
}

Rows SelectColumns(const Sql& select, Refusal refusal) {
  static std::map<std::string, Fields, std::less<>> fields_by_list;
  constexpr std::string_view kSelect = "SELECT ";
  const std::string_view text = select.text();
  // "SELECT CUE:Tipo FROM CUE" gives "CUE:Tipo". The select must begin with exactly "SELECT " and
  // list plain columns, since the list is split at its commas.
  const std::string_view list = text.substr(0, text.find(" FROM ")).substr(kSelect.size());
  auto known = fields_by_list.find(list);
  if (known == fields_by_list.end()) known = fields_by_list.emplace(list, BufferFieldsOf(list)).first;
  return {select, known->second, refusal};
}

bool SelectOne(const Sql& select, const Fields& into, Refusal refusal) {
  if (Rows(select, into, refusal).Next()) return true;
  // Also reached after a refusal that returns, so Count then gives 0, as it does without a row.
  for (const Field& field : into) field.Clear();
  return false;
}

int Count(const Sql& select, Refusal refusal) {
  int count = 0;
  SelectOne(select, {count}, refusal);
  return count;
}

}  // namespace talverin
