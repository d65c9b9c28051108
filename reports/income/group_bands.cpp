/*
 * Builds the page bands and the text file columns of one account group from its form. CellMaker
 * turns each item into a cell tied to the caller's account line and totals, which must outlive the
 * bands and be filled before printing. Page rows are sorted by position while the text keeps the
 * listed order, so one list of items serves both.
 */
#include "reports/income/group_bands.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace talverin::income {
namespace {

using enum Item;

constexpr int kCodeWidth = 900;
constexpr int kSpaceBetweenGroups = 130;
constexpr int kLongestBoldCode = 2;

// Works from the right edge inwards, and the name takes what is left between code and balance. On
// a page 8000 wide with amounts of 1500 and no budget, the group's column starts at 6500.
constexpr Columns ColumnsOf(int page_width, int amount_width, int budget_width) {
  const Span code{0, kCodeWidth};
  const Span budget{page_width - budget_width, budget_width};
  const Span column{budget.left - amount_width, amount_width};
  const Span balance = column.Previous(amount_width);
  return {page_width, code, code.Next(0).UpTo(balance), balance, column, budget.Indented(Span::kGap)};
}

struct CellMaker {
  Cell operator()(Item item) const {
    switch (item) {
      case CodeCaption: return Caption("Cuenta", at.code);
      case BalanceCaption: return Caption("Saldos Cuentas", at.balance).Right();
      case ColumnCaption: return Caption(form.column_caption, at.column).Right();
      case BudgetCaption: return Caption("Presupuesto", at.budget).Right();
      case Code: return Show(line.code, "s16", at.code);
      case Name: return Show(line.name, "s45", at.name);
      case Balance: return Show(line.balance, form.balance, at.balance);
      case Column: return Show(line.column, form.column, at.column);
      case Budget: return Show(line.budget, form.budget, at.budget);
      case TotalCaption: return Caption(form.total_caption, at.name);
      case Total: return Show(totals.actual, form.total, at.column);
      // Leaves the switch for the return below it, so that every path returns a cell.
      case BudgetTotal: break;
    }
    return Show(totals.budget, form.budget_total, at.budget);
  }

  Row RowOf(const Items& items) const {
    Row row{};
    for (const Item item : items) row.cells.push_back((*this)(item));
    return LeftToRight(std::move(row));
  }

  // Budgets have a picture of their own for the text file, so they are tested first. Other cells
  // keep their page picture only if it is a text one; amounts go out as the bare source.
  Source TextOf(Item item) const {
    const Cell cell = (*this)(item);
    if (item == Budget || item == BudgetTotal) return Formatted(cell.source, form.budget_in_text);
    return cell.picture.kind() == Picture::Kind::Text ? Formatted(cell.source, cell.picture) : cell.source;
  }

  TextLine TextOf(const Items& items) const {
    TextLine text;
    for (const Item item : items) text.push_back(TextOf(item));
    return text;
  }

  const GroupForm& form;
  const Columns& at;
  AccountLine& line;
  Totals& totals;
};

}  // namespace

constexpr Columns Columns::kPlain = ColumnsOf(kPortraitWidth, 1500, 0);
constexpr Columns Columns::kComparative = ColumnsOf(kLandscapeWidth, 1700, 1760);

PerGroup<GroupForm> UsualForms(Picture amounts) {
  PerGroup<GroupForm> forms;
  for (const Group group : kGroups) {
    const GroupNames& names = NamesOf(group);
    forms[group] = {.heading = names.heading,
                    .column_caption = names.column,
                    .total_caption = names.total,
                    .heading_items = {BalanceCaption, CodeCaption, ColumnCaption},
                    .line_items = {Balance, Code, Name, Column},
                    .total_items = {TotalCaption, Total},
                    .balance = amounts,
                    .column = amounts,
                    .total = amounts};
  }
  // The expenses differ only in the text file, since RowOf puts the page cells back in order of
  // position.
  forms[kExpenses].heading_items = {BalanceCaption, ColumnCaption, CodeCaption};
  forms[kExpenses].line_items = {Column, Code, Balance, Name};
  return forms;
}

// The budget goes right after the first Column, so the expenses become Column, Budget, Code,
// Balance, Name. Every form must list Column, because the insertion point is one past the place
// that find returns.
void AddBudgets(PerGroup<GroupForm>& forms, Picture amounts) {
  for (GroupForm& form : forms) {
    form.budget = form.budget_total = amounts;
    form.line_items.insert(std::find(form.line_items.begin(), form.line_items.end(), Column) + 1, Budget);
    form.total_items.push_back(BudgetTotal);
  }
  // These two groups have their own order of total items, which replaces the one just extended in
  // the loop.
  forms[kCostOfSales].total_items = {TotalCaption, BudgetTotal, Total};
  forms[kOtherExpenses].total_items = {BudgetTotal, TotalCaption, Total};
}

GroupBands::GroupBands(const GroupForm& form, const Columns& columns, AccountLine& account, Totals& totals) {
  const CellMaker cells{form, columns, account, totals};
  const Row title{Caption(form.heading, columns.code.Through(columns.name)).Size(9)};
  // The title is copied because the text file columns below use it again. A form without heading
  // items gets the title alone, with no boxed row of captions.
  heading = Band{Row(title).SpaceAbove(kSpaceBetweenGroups)}.Heading();
  if (!form.heading_items.empty()) heading.rows.push_back(cells.RowOf(form.heading_items).Boxed());
  line = {cells.RowOf(form.line_items)};
  bold_line = {cells.RowOf(form.line_items).Bold()};
  total = {cells.RowOf(form.total_items).Total()};
  text_before_total = TextOf(title) + cells.TextOf(form.heading_items) + cells.TextOf(form.line_items);
  text_of_total = cells.TextOf(form.total_items);
}

// Codes of one or two characters print in bold: 51 does, 5105 does not.
const Band& GroupBands::LineOf(std::string_view account) const {
  return Length(Clip(account)) <= kLongestBoldCode ? bold_line : line;
}

}  // namespace talverin::income
