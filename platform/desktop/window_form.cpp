/*
 * Builds a window's layout once and afterwards only refreshes it. The constructor goes from
 * sections to lines to cells, and AddView appends a view for each control it meets, so views_
 * follows the layout, with the window's buttons last. The prompts and the tab chain rely on that
 * order. prompts_ and frames_ keep references to the window's own lines and sections, from which
 * Refresh reads texts and visibility anew, so the window must outlive the form.
 */
#include "platform/desktop/window_form.h"

#include <QGroupBox>
#include <QTabWidget>
#include <algorithm>

#include "platform/desktop/modal_dialog.h"
#include "platform/desktop/widgets.h"
#include "platform/output/toolkit.h"
#include "platform/runtime/text.h"

namespace talverin {
namespace {

using Kind = Control::Kind;

constexpr int kSpareColumn = 3;  // After the prompts and the two cells.
constexpr int kGapBetweenCells = 14;
constexpr int kLeastWidth = 340;

bool HasList(const Line& line) {
  for (const Controls& cell : line.cells) {
    if (std::ranges::any_of(cell, [](const Control& control) { return control.kind == Kind::List; }))
      return true;
  }
  return false;
}

bool HasVisibleLine(const Section& section) { return std::ranges::any_of(section.lines, &Line::IsVisible); }

// A lone cell without a prompt starts at the left edge, unless its first control is an entry: that
// one stays in line with the entries above and below it.
bool SpansAllColumns(const Line& line) {
  if (!line.prompt.empty() || line.cells.size() != 1 || line.cells.front().empty()) return false;
  return line.cells.front().front().get().kind != Kind::Entry;
}

// For a tab the content goes into a tab widget with a single sheet, and that widget is returned,
// so that hiding the section hides its tab as well.
QWidget* Framed(const Section& section, QWidget* content) {
  if (section.frame != Section::Frame::Tab) return content;
  auto* sheet = new QTabWidget;
  sheet->addTab(content, FromUtf8(section.title));
  sheet->setFocusPolicy(Qt::NoFocus);
  sheet->setUsesScrollButtons(false);
  return sheet;
}

}  // namespace

WindowForm::WindowForm(const WindowManager& window, QWidget& ground, const ControlView::Listener& listener)
    : listener_(listener) {
  auto* column = new QVBoxLayout(&ground);
  // A strut in a vertical layout sets a least width, here enough for the title too.
  column->addStrut(std::max(kLeastWidth, WidthForTitle(ground)));
  for (const Section& section : window.sections()) AddSection(section, *column);

  auto* buttons = new QHBoxLayout;
  column->addSpacing(column->spacing());
  column->addLayout(buttons);
  buttons->addStretch();
  for (Control& button : window.buttons()) buttons->addWidget(AddView(button, ground).widget);
  // The cast holds only while the window's default button is a control of the button kind. This
  // must follow the loop above, as ViewOf finds only views already added.
  if (ControlView* view = ViewOf(window.default_button()))
    static_cast<QPushButton*>(view->widget)->setDefault(true);

  // Only a list has any use for more room; any other window follows its controls as they come and go.
  if (!FirstList()) column->setSizeConstraint(QLayout::SetFixedSize);
  ChainTabOrder();
}

void WindowForm::AddSection(const Section& section, QVBoxLayout& column) {
  QWidget* content =
      section.frame == Section::Frame::Group ? new QGroupBox(FromUtf8(section.title)) : new QWidget;
  QWidget* frame = Framed(section, content);
  // A section inside another goes into a new row below what the outer one holds so far; with no
  // outer section before it, it goes into the column like the rest. Only sections with a list take
  // spare height.
  if (section.inside && outer_grid_)
    outer_grid_->addWidget(frame, outer_grid_->rowCount(), 0, 1, kSpareColumn + 1);
  else
    column.addWidget(frame, std::ranges::any_of(section.lines, HasList));
  // The order matters to Refresh, which takes the inside sections that follow an outer one as its
  // own.
  frames_.emplace_back(&section, frame);

  auto* grid = new QGridLayout(content);
  if (section.frame == Section::Frame::None) grid->setContentsMargins({});
  // Spare width goes to the right of the cells, so the prompts and entries keep together.
  grid->setColumnStretch(kSpareColumn, 1);
  for (const Line& line : section.lines) AddLine(line, *grid);
  if (!section.inside) outer_grid_ = grid;
}

void WindowForm::AddLine(const Line& line, QGridLayout& grid) {
  const int row = grid.rowCount();
  const std::size_t first_view = views_.size();
  const bool spans = SpansAllColumns(line);
  for (int cell = 0; cell < std::ssize(line.cells); ++cell) {
    const int column = spans ? 0 : 1 + cell;
    // A single cell runs to the last column: 4 columns when it starts at 0, 3 when it starts at 1
    // beside a prompt. Two cells take one column each.
    const int columns = line.cells.size() == 1 ? kSpareColumn + 1 - column : 1;
    QHBoxLayout* controls = NewCell(line.cells[cell], *grid.parentWidget());
    if (cell > 0 && !HasList(line)) controls->insertSpacing(0, kGapBetweenCells);
    grid.addLayout(controls, row, column, 1, columns);
  }
  grid.setRowStretch(row, HasList(line));
  // A line that gave no view has nothing for a prompt to lead to. Any other line gets its label
  // even while the prompt is empty, since Refresh decides whether it shows.
  if (spans || first_view == views_.size()) return;

  QLabel* prompt = NewLabel();
  prompt->setBuddy(views_[first_view].widget);
  grid.addWidget(prompt, row, 0);
  prompts_.push_back({line, prompt, &views_[first_view]});
}

// A button becomes the own_button of the entries that stand before it, back to the previous
// button. For entry, entry, button, entry, the first two get the button and the last gets none.
QHBoxLayout* WindowForm::NewCell(const Controls& controls, QWidget& ground) {
  auto* cell = new QHBoxLayout;
  std::vector<ControlView*> entries;
  bool fills_cell = false;
  for (Control& control : controls) {
    ControlView& view = AddView(control, ground);
    const bool stretches = view.Is(Kind::List) || control.wraps;
    // Controls that stretch share the spare width by their preferred widths: hints of 200 and 100
    // divide it two to one.
    cell->addWidget(view.widget, stretches ? view.widget->sizeHint().width() : 0);
    fills_cell |= stretches;
    if (view.Is(Kind::Entry)) entries.push_back(&view);
    if (!view.Is(Kind::Button)) continue;
    for (ControlView* entry : std::exchange(entries, {})) entry->own_button = &view;
  }
  // With nothing to fill the cell, a stretch at the end keeps the controls at the left.
  if (!fills_cell) cell->addStretch();
  return cell;
}

ControlView& WindowForm::AddView(Control& control, QWidget& ground) {
  // Pointers to views are kept in prompts_, in own_button and by callers. Adding at the end of a
  // deque leaves them valid, which a vector would not.
  ControlView& view = views_.emplace_back(control, listener_);
  view.widget->setParent(&ground);
  return view;
}

void WindowForm::ChainTabOrder() {
  QWidget* previous = nullptr;
  for (const ControlView& view : views_) {
    // The chain links each focusable view to the one before it, so a view that takes no focus must
    // not become a link.
    if (view.widget->focusPolicy() == Qt::NoFocus) continue;
    if (previous) QWidget::setTabOrder(previous, view.widget);
    previous = view.widget;
  }
}

// Each section has a grid of its own, and the entries of all should still start in one column.
void WindowForm::AlignPrompts() {
  int widest = 0;
  for (const Prompt& prompt : prompts_) {
    // Measured without the mnemonic's ampersand, so "&Zoom" counts as "Zoom". Hidden prompts count
    // too, which keeps the entries from shifting when a line merely hides.
    widest =
        std::max(widest, prompt.label->fontMetrics().size(Qt::TextShowMnemonic, prompt.label->text()).width());
  }
  for (const Prompt& prompt : prompts_) prompt.label->setMinimumWidth(widest);
}

void WindowForm::Refresh() {
  for (ControlView& view : views_) view.Refresh();
  for (const auto& [line, label, first_view] : prompts_) {
    label->setText(FromUtf8(Trim(line.prompt)));
    // The label belongs to the whole line, so with several cells it stays enabled even when the
    // first control is disabled.
    label->setEnabled(first_view->control.IsEnabled() || line.cells.size() > 1);
    label->setVisible(line.IsVisible() && !IsBlank(line.prompt));
  }
  // Must follow the loop above, since it measures the new texts.
  AlignPrompts();
  // A section shows while a line of its own, or of a section inside it, does.
  for (auto outer = frames_.begin(); outer != frames_.end(); ++outer) {
    bool visible = HasVisibleLine(*outer->first);
    // The sections inside an outer one are those up to the next that is not inside. With A, B
    // inside, C inside and D, A also shows for a line of B or C, while D and the inside ones count
    // their own lines only.
    for (auto inner = outer + 1; !outer->first->inside && inner != frames_.end() && inner->first->inside;
         ++inner)
      visible |= HasVisibleLine(*inner->first);
    outer->second->setVisible(visible);
  }
}

// Controls are matched by address, so a null pointer finds nothing and gives null.
ControlView* WindowForm::ViewOf(const Control* control) {
  const auto view = std::ranges::find(views_, control, [](const ControlView& one) { return &one.control; });
  return view == views_.end() ? nullptr : &*view;
}

ControlView* WindowForm::ViewOf(const QWidget* widget) {
  const auto view = std::ranges::find(views_, widget, &ControlView::widget);
  return view == views_.end() ? nullptr : &*view;
}

ControlView* WindowForm::FirstList() {
  const auto view = std::ranges::find_if(views_, [](const ControlView& one) { return one.Is(Kind::List); });
  return view == views_.end() ? nullptr : &*view;
}

}  // namespace talverin
