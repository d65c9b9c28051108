/*
 * Shows rows in a table that paints from a copy of the visible ones. User actions such as moving,
 * typing and scrolling go out through post_, and the Refresh that follows brings count, highlight
 * and copied texts up to date. The model behind the table knows the full count, so the scroll bar
 * is right although few rows are held. While Refresh runs, refreshing_ keeps its own changes from
 * being posted as the user's.
 */
#include "platform/desktop/list_view.h"

#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

#include "platform/output/toolkit.h"

namespace talverin {
namespace {

constexpr int kRowsAtFirst = 12;
constexpr int kSpareRows = 20;  // Copied beyond each edge, so that a short scroll shows no blank.
constexpr int kCellPadding = 16;
constexpr int kTypingPauseMs = 1000;

}  // namespace

class ListView::RowsInView : public QAbstractTableModel {
 public:
  explicit RowsInView(ListView& view) : QAbstractTableModel(&view), columns_(view.columns_) {}

  // A reset drops the selection and makes the table lay itself out again, so it is done only when
  // the count really changes.
  void SetCount(int count) {
    if (count == count_) return;
    beginResetModel();
    count_ = count;
    endResetModel();
  }

  // Copies the rows from first up to but not including end. The new texts are gathered aside and
  // swapped in together with first_, so a failure halfway leaves the old copy whole.
  void Copy(ListModel& rows, int first, int end) {
    std::vector<QStringList> copied;
    for (int row = first; row < std::min(end, rows.Count()); ++row) {
      QStringList& cells = copied.emplace_back();
      for (int column = 0; column < columnCount({}); ++column) cells << FromUtf8(rows.Text(row, column));
    }
    first_ = first;
    texts_ = std::move(copied);
  }

  int rowCount(const QModelIndex&) const override { return count_; }
  int columnCount(const QModelIndex&) const override { return static_cast<int>(columns_.size()); }

  QVariant data(const QModelIndex& cell, int role) const override {
    if (role == Qt::TextAlignmentRole) return AlignmentOf(cell.column());
    // With first_ at 30, row 35 is the sixth copied. A row outside the copy is blank until the
    // next Refresh.
    const int row = cell.row() - first_;
    if (role != Qt::DisplayRole || row < 0 || row >= std::ssize(texts_)) return {};
    return texts_[row][cell.column()];
  }

  QVariant headerData(int column, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal) return {};
    if (role == Qt::TextAlignmentRole) return AlignmentOf(column);
    return role == Qt::DisplayRole ? FromUtf8(columns_[column].heading) : QVariant();
  }

 private:
  int AlignmentOf(int column) const {
    const Picture& picture = columns_[column].picture;
    if (picture.kind() == Picture::Kind::Text) return (Qt::AlignVCenter | Qt::AlignLeft).toInt();
    // Counts and dates are centred, or they would read as part of a neighbour.
    return (Qt::AlignVCenter | (picture.decimals() > 0 ? Qt::AlignRight : Qt::AlignHCenter)).toInt();
  }

  const std::vector<ListModel::Column> columns_;
  int count_ = 0;
  int first_ = 0;
  std::vector<QStringList> texts_;
};

ListView::ListView(ListModel& rows, Poster post)
    : rows_(rows), post_(std::move(post)), columns_(rows.Columns()), in_view_(new RowsInView(*this)) {
  setModel(in_view_);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setTabKeyNavigation(false);
  setShowGrid(false);
  setWordWrap(false);
  setAlternatingRowColors(true);
  setHorizontalScrollMode(ScrollPerPixel);
  setVerticalScrollMode(ScrollPerItem);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() * 3 / 2);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
  // There is nothing to do to the rows here, but posting brings on the Refresh that copies those
  // now in view.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { post_([] {}); });
}

void ListView::Refresh() {
  {
    // A new count or highlight ends up in currentChanged, which must not post it. The guard resets
    // the flag even if reading the rows throws.
    const QScopedValueRollback guard(refreshing_, true);
    in_view_->SetCount(rows_.Count());
    ShowHighlight();
  }
  // rowAt answers -1 when there are no rows.
  const int top = std::max(rowAt(0), 0);
  const int in_view = viewport()->height() / verticalHeader()->defaultSectionSize();
  // With row 50 on top and 12 in view, rows 30 to 81 are copied.
  in_view_->Copy(rows_, std::max(top - kSpareRows, 0), top + in_view + kSpareRows);
  // Copy does not signal a change to the table, so the repaint is asked for here.
  viewport()->update();
}

void ListView::ShowHighlight() {
  const QModelIndex highlighted = in_view_->index(rows_.highlighted(), 0);
  // Leaving early keeps the user's scrolling: otherwise every Refresh would pull the view back to
  // the highlighted row.
  if (currentIndex().row() == highlighted.row() && selectionModel()->hasSelection()) return;
  setCurrentIndex(highlighted);
  // After a reset the layout is still pending, and scrollTo needs the rows in place.
  executeDelayedItemsLayout();
  scrollTo(highlighted, PositionAtCenter);
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  if (refreshing_ || !current.isValid() || current.row() == previous.row()) return;
  // The row is captured by value, since the action runs later, when the current index may have
  // moved on.
  post_([this, row = current.row()] { rows_.Highlight(row); });
}

// Home and End go to the first and the last row, not to the ends of one.
QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  if (action != MoveHome && action != MoveEnd) return QTableView::moveCursor(action, modifiers);
  return in_view_->index(action == MoveHome ? 0 : in_view_->rowCount({}) - 1, 0);
}

// Gathers what is typed into one search until a pause of a second: "m" and then "a" locate "m" and
// then "ma". Backspace takes off the last character, and other unprintable keys search for
// nothing.
void ListView::keyboardSearch(const QString& key) {
  if (!since_last_key_.isValid() || since_last_key_.hasExpired(kTypingPauseMs)) typed_.clear();
  since_last_key_.start();
  if (key == "\b") {
    typed_.chop(1);
  } else if (!key.isEmpty() && key.front().isPrint()) {
    typed_ += key;
  } else {
    return;
  }
  post_([this, typed = typed_.toStdString()] { rows_.Locate(typed); });
}

// Long pictures are seldom filled, so only their first characters count in full.
int ListView::NaturalWidth(const ListModel::Column& column) const {
  constexpr int kCountedInFull = 14, kForAnyLength = 60;
  const int width = column.picture.width() > 0 ? column.picture.width() : kForAnyLength;
  // Up to 14 characters a picture counts whole, and beyond that only half of the excess: 10 stays
  // 10, 40 gives 27, and no set width counts as 60, giving 37.
  const int characters = std::min(width, (width + kCountedInFull) / 2);
  return kCellPadding + std::max(characters * fontMetrics().horizontalAdvance('0'),
                                 fontMetrics().horizontalAdvance(FromUtf8(column.heading)));
}

QSize ListView::sizeHint() const {
  int width = verticalScrollBar()->sizeHint().width();
  for (const ListModel::Column& column : columns_) width += NaturalWidth(column);
  const int height =
      horizontalHeader()->sizeHint().height() + kRowsAtFirst * verticalHeader()->defaultSectionSize();
  return QSize(width, height) + QSize(2, 2) * frameWidth();
}

// The widest column takes the room that is left over.
void ListView::resizeEvent(QResizeEvent* event) {
  std::vector<int> widths;
  int spare = viewport()->width();
  for (const ListModel::Column& column : columns_) spare -= widths.emplace_back(NaturalWidth(column));
  int& widest = *std::max_element(widths.begin(), widths.end());
  // Spare room may be negative. A widest column of 200 gives up 80 to avoid scrolling sideways,
  // but not 120, which would take more than half of it; then all keep their natural width.
  if (spare > -widest / 2) widest += spare;
  for (int column = 0; column < std::ssize(widths); ++column) setColumnWidth(column, widths[column]);
  QTableView::resizeEvent(event);
  scrollTo(in_view_->index(currentIndex().row(), 0), PositionAtCenter);
  // A taller view may show rows that have not been copied yet.
  post_([] {});
}

}  // namespace talverin
