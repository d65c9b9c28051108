#pragma once

#include <QElapsedTimer>
#include <QTableView>

#include "platform/runtime/control.h"

namespace talverin {

/// Shows a ListModel. It paints from a copy of the rows in view, since reading a row may fail or ask something.
class ListView : public QTableView {
 public:
  /// Gets whatever must be done to the rows, and calls Refresh after doing it.
  using Poster = std::function<void(std::function<void()> action)>;

  ListView(ListModel& rows, Poster post);

  void Refresh();

  QSize sizeHint() const override;
  void keyboardSearch(const QString& key) override;

 private:
  class RowsInView;

  void resizeEvent(QResizeEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  int NaturalWidth(const ListModel::Column& column) const;
  void ShowHighlight();

  ListModel& rows_;
  const Poster post_;
  const std::vector<ListModel::Column> columns_;
  RowsInView* const in_view_;
  bool refreshing_ = false;
  QString typed_;
  QElapsedTimer since_last_key_;
};

}  // namespace talverin
