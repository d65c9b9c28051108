/*
 * Offers the reports as two linked lists: highlighting a family refills the list of its reports,
 * and highlighting a report shows its help. The rows come from Procedures(), and a vector of menu
 * lines is kept parallel to the titles on show, so that the highlighted row number finds its
 * procedure. The company list enters a company as soon as it is built, before the lists of reports
 * are filled. Accepting a report, or pressing the open button, hands its line to Launch.
 */
#include "host/menu/menu_window.h"

#include <algorithm>

#include "platform/data/globals.h"
#include "platform/data/select.h"
#include "platform/runtime/text.h"
#include "platform/services/rights.h"

namespace talverin {
namespace {

class Titles : public ListModel {
 public:
  explicit Titles(Column column) : column_(std::move(column)) {}

  std::vector<Column> Columns() const override { return {column_}; }
  int Count() override { return static_cast<int>(titles.size()); }
  std::string Text(int row, int) override { return titles.at(row); }

  // The base class takes the row first, because the callbacks read highlighted(). on_highlight
  // must be set before the first call, as an empty std::function throws.
  void Highlight(int row) override {
    ListModel::Highlight(row);
    on_highlight();
  }

  void Locate(const std::string& typed) override {
    // The first title in list order wins, and with no match the highlight stays where it was.
    const auto found = std::ranges::find_if(
        titles, [&](const std::string& title) { return Upper(title).starts_with(Upper(typed)); });
    if (found != titles.end()) Highlight(static_cast<int>(found - titles.begin()));
  }

  std::vector<std::string> titles;
  std::function<void()> on_highlight;

 private:
  Column column_;
};

// The windows come first: the reports without one are their older or rarer forms.
std::vector<MenuLine> LinesOf(std::string_view family) {
  std::vector<MenuLine> lines;
  for (const Procedure* procedure : Procedures()) {
    if (procedure->family != family) continue;
    // A procedure with variants gets a line for each of them and none under its own title.
    if (procedure->variants.empty()) lines.push_back({procedure->title, procedure});
    for (const Procedure::Variant& variant : procedure->variants)
      lines.push_back({variant.title, procedure, &variant});
  }
  // Kinds sort by their enum values, so reordering the enum would reorder the menu.
  std::ranges::sort(lines, {},
                    [](const MenuLine& line) { return std::pair(line.procedure->kind, Upper(line.title)); });
  return lines;
}

class MenuWindow : public WindowManager {
 public:
  MenuWindow(const std::string& books_name, const std::string& company, const Caller& call)
      : WindowManager("Talverin - Informes contables - " + books_name), call_(call) {
    ListCompanies(company);
    ListFamilies();
    // This control is made before the family list because accepting a family moves the focus to
    // it.
    Control& lines = List("?Informes", line_titles_).OnAccept([this] { Open(); });
    AddLine("&Compañía :", {companies_});
    AddLine("", {List("?Familias", families_).OnAccept([this, &lines] { Focus(lines); }), lines});
    help_.wraps = true;
    AddLine(help_);
    AddDefaultButton(Button("?Abrir", "&Abrir", [this] { Open(); }).Icon("Aceptar.ICO"));
    AddCloseButton("?Close", "&Salir", "Exits.ico");
    Focus(lines);
  }

 private:
  void ListCompanies(const std::string& wanted) {
    for (const EPR& row : Select<EPR>(Sql("SELECT * FROM EPR"))) {
      companies_.choice_codes.push_back(row.COMPANIA);
      companies_.choices.push_back(Picture().Format(row.COMPANIA + " - " + row.NOMBRE));
    }
    if (companies_.choices.empty()) throw Failure("Estos libros no tienen ninguna compañía");
    EnterCompany(wanted.empty() ? companies_.choice_codes.front() : wanted);
    // Reads the code back from the global, so that the drop list starts on the company entered
    // even when none was asked for.
    company_ = glo.CIAUSR;
    companies_.OnAccept([this] { EnterCompany(company_); });
  }

  void ListFamilies() {
    for (const char* name : family::kAll) {
      // Families without a line are left out, so a listed family has a first row to highlight.
      if (!LinesOf(name).empty()) families_.titles.push_back(name);
    }
    // Both callbacks must be in place before ShowFamily, whose Highlight(0) already fires the
    // second.
    families_.on_highlight = [this] { ShowFamily(); };
    line_titles_.on_highlight = [this] { help_.text = line().procedure->help; };
    ShowFamily();
  }

  void ShowFamily() {
    // lines_ is replaced before the highlight moves, because the callback looks the row up in it.
    // Going back to row 0 also drops a row number that may lie past the end of a shorter family.
    lines_ = LinesOf(families_.titles.at(families_.highlighted()));
    line_titles_.titles.clear();
    for (const MenuLine& one : lines_) line_titles_.titles.push_back(one.title);
    line_titles_.Highlight(0);
  }

  const MenuLine& line() const { return lines_.at(line_titles_.highlighted()); }
  void Open() const { Launch(line(), call_); }

  // Held by reference, so the caller must outlive the window.
  const Caller& call_;
  std::string company_;
  std::vector<MenuLine> lines_;
  Titles families_{{"Familia", "s32"}};
  Titles line_titles_{{"Informe", "s100"}};
  Control& companies_ = Drop("?Compania", company_, "");
  Control& help_ = Label("");
};

}  // namespace

void RunMenuWindow(const std::string& books_name, const std::string& company, const Caller& call) {
  MenuWindow(books_name, company, call).Show();
}

}  // namespace talverin
