/*
 * Runs the search window behind a lookup: the words typed narrow the rows through an SQL
 * condition, and the code fields then decide which row is highlighted. Search must set the filter
 * before the highlight, because SetFilter moves the highlight to the first row. The record keeps
 * its primed values meanwhile, and BeforePrimedCode reads them there; only Choose replaces them,
 * through ReadHighlighted.
 */
#include "platform/services/lookup_window.h"

#include <utility>

#include "platform/data/globals.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

constexpr std::pair<const char*, const char*> kAccents[] = {{"Á", "A"}, {"É", "E"}, {"Í", "I"},
                                                            {"Ó", "O"}, {"Ú", "U"}, {"Ü", "U"}};

// In any letter case, and with or without accents: nobody remembers how "Gómez" was entered.
Sql Holds(const Sql& column, const std::string& word) {
  // "!" is doubled before the others are escaped, or the marks put before "%" and "_" would be
  // doubled too. "5%" becomes "%5!%%".
  std::string pattern = "%" + Replace(Replace(Replace(Upper(word), "!", "!!"), "%", "!%"), "_", "!_") + "%";
  for (const auto& [accented, plain] : kAccents) pattern = Replace(pattern, accented, plain);
  Sql text("UPPER(CAST(? AS TEXT))", column);
  for (const auto& [accented, plain] : kAccents) {
    // An accented letter in the column matters only when the pattern holds its plain form, so the
    // other replacements are left out of the statement.
    if (pattern.find(plain) != pattern.npos) text = Sql("REPLACE(?,?,?)", text, accented, plain);
  }
  return Sql("? LIKE ? ESCAPE '!'", text, pattern);
}

class LookupWindow : public WindowManager {
 public:
  explicit LookupWindow(const Lookup& lookup)
      : WindowManager(lookup.title), lookup_(lookup), rows_(lookup.record, lookup.items) {
    Control& search = Entry("?Buscar", sought_, "s40").OnAccept([this] { Search(); });
    search.immediate = true;
    AddLine("&Buscar :", {search});
    AddLine(List("?List", rows_).OnAccept([this] { Choose(); }));
    AddDefaultButton(Button("?Select", "&Seleccionar", [this] { Choose(); }).Icon("select.ico")).hidden =
        !selecting_;
    AddCloseButton("?Close", "Salir", "Exits.ico");

    rows_.on_locate = [this](const std::string& typed) {
      sought_ = typed;
      Search();
    };
    Search();
    Focus(search);
  }

 private:
  Sql NameOf(Field field) const { return ColumnName(lookup_.record.NameOf(field)); }

  void Search() {
    Sql condition = lookup_.condition.empty() ? Sql("1 = 1") : lookup_.condition;
    for (const std::string& word : Split(Trim(sought_), ' ')) condition.Append(" AND (?)", AnyItemHolds(word));
    rows_.SetFilter(condition);
    rows_.HighlightAfter(IsBlank(sought_) ? BeforePrimedCode(0)
                                          : BeforeFirstCodeStartingWith(Trim(sought_), condition));
  }

  Sql AnyItemHolds(const std::string& word) const {
    // False is the neutral start for a chain of ORs; with no text or whole-number item, a typed
    // word matches nothing.
    Sql any("1 = 0");
    for (const BrowseClass::Item& item : lookup_.items) {
      const Field* field = item.source.field();
      if (field && (field->As<std::string>() || field->As<int>()))
        any.Append(" OR (?)", Holds(NameOf(*field), word));
    }
    return any;
  }

  // Compares the code fields as one key. Primed with 2024 and 03 it gives ANO < 2024 OR (ANO =
  // 2024 AND (MES < 03)), so the highlight lands on that period or the next one present.
  Sql BeforePrimedCode(std::size_t part) const {
    const Field field = lookup_.code[part];
    Sql before("? < ?", NameOf(field), field.Text());
    if (part + 1 == lookup_.code.size()) return before;
    return before.Append(" OR (? = ? AND (?))", NameOf(field), field.Text(), BeforePrimedCode(part + 1));
  }

  // Typing "1305" should stop at that account, not at the earlier 111305 that also holds it.
  Sql BeforeFirstCodeStartingWith(const std::string& start, const Sql& condition) const {
    const Field code = lookup_.code.front();
    if (!code.As<std::string>()) return Sql("1 = 0");
    std::string first;
    SelectOne(Sql("SELECT MIN(?) FROM ? WHERE ? AND ? >= ?", NameOf(code),
                  Sql::Trusted(lookup_.record.table().name), condition, NameOf(code), start),
              {first});
    // The smallest code from the typed text onwards is the first that can start with it. If "1305"
    // yields 130505, the list stops there; if it yields 1310, the first row stays highlighted.
    return first.starts_with(start) ? Sql("? < ?", NameOf(code), first) : Sql("1 = 0");
  }

  void Choose() {
    if (selecting_ && rows_.ReadHighlighted()) Close(Response::Completed);
  }

  const Lookup& lookup_;
  // Takes the request and resets it in one step, so a later window does not inherit it.
  const bool selecting_ = std::exchange(GLOBALREQUEST, Request::None) == Request::Select;
  std::string sought_;
  BrowseClass rows_;
};

}  // namespace

void RunLookup(const Lookup& lookup) { GLOBALRESPONSE = LookupWindow(lookup).Show(); }

}  // namespace talverin
