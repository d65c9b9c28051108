#pragma once

#include <string>
#include <vector>

#include "reports/income/cells.h"
#include "reports/income/groups.h"

/// The heading, the lines and the total of one group, as every statement by accounts prints them.
namespace talverin::income {

struct AccountLine {
  std::string code, name;
  Amount balance;  ///< Under "Saldos Cuentas".
  Amount column;   ///< Under the group's own caption.
  Amount budget;
};

// clang-format off
enum class Item {
  CodeCaption, BalanceCaption, ColumnCaption, BudgetCaption,
  Code, Name, Balance, Column, Budget,
  TotalCaption, Total, BudgetTotal,
};
// clang-format on

using Items = std::vector<Item>;

/// How one statement shows one group. Each list holds a band's items, in the order of the text file.
struct GroupForm {
  std::string heading, column_caption, total_caption;
  Items heading_items, line_items, total_items;
  Picture balance, column, budget, total, budget_total;
  Picture budget_in_text = "n015.2";
};

/// The forms without a budget, which each statement then adjusts.
PerGroup<GroupForm> UsualForms(Picture amounts);

/// Adds a budget to every line and every total.
void AddBudgets(PerGroup<GroupForm>& forms, Picture amounts);

struct Columns {
  static const Columns kPlain, kComparative;

  int page_width;
  Span code, name, balance, column, budget;
};

struct GroupBands {
  GroupBands() = default;
  GroupBands(const GroupForm& form, const Columns& columns, AccountLine& account, Totals& totals);

  /// For a statement with one line an account: classes and their first subdivisions stand out in bold.
  const Band& LineOf(std::string_view account) const;

  Band heading, bold_line, line, total;
  TextLine text_before_total, text_of_total;
};

}  // namespace talverin::income
