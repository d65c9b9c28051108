/*
 * Shows a query as a list while holding at most 200 of its rows. SetFilter has to come first: it
 * builds the FROM clause that counting and loading extend. Text and ReadHighlighted go through
 * RowAt, which loads another stretch when the row asked for is not in memory.
 */
#include "platform/services/browse.h"

#include <algorithm>

namespace talverin {
namespace {

constexpr int kRowsLoaded = 200;

}  // namespace

void BrowseClass::SetFilter(const Sql& condition) {
  // The parentheses keep an OR in the condition apart from what HighlightAfter adds with AND, and
  // "1 = 1" gives that AND something to follow.
  rows_ =
      Sql("FROM ? WHERE (?)", Sql::Trusted(record_.table().name), condition.empty() ? Sql("1 = 1") : condition);
  count_ = talverin::Count(Sql("SELECT COUNT(*) ?", rows_));
  loaded_.clear();
  // Comes last because on_highlight may read the row, which needs the new count and no old rows.
  Highlight(0);
}

void BrowseClass::HighlightAfter(const Sql& condition) {
  // Where the matching rows come first in the list, their count is the index of the row after
  // them: 7 matches highlight row 7.
  Highlight(talverin::Count(Sql("SELECT COUNT(*) ? AND (?)", rows_, condition)));
}

bool BrowseClass::ReadHighlighted() {
  const LoadedRow* row = RowAt(highlighted());
  if (row) record_.Restore(row->record);
  return row != nullptr;
}

std::vector<ListModel::Column> BrowseClass::Columns() const {
  std::vector<Column> columns;
  for (const Item& item : items_) columns.push_back({item.heading, item.picture});
  return columns;
}

std::string BrowseClass::Text(int row, int column) {
  const LoadedRow* loaded = RowAt(row);
  return loaded ? loaded->texts.at(column) : "";
}

void BrowseClass::Highlight(int row) {
  // With 5 rows, 9 becomes 4. An empty list gives 0, for which RowAt returns null.
  ListModel::Highlight(std::max(std::min(row, count_ - 1), 0));
  if (on_highlight) on_highlight();
}

void BrowseClass::Locate(const std::string& typed) {
  if (on_locate) on_locate(typed);
}

const BrowseClass::LoadedRow* BrowseClass::RowAt(int row) {
  const auto is_loaded = [&] { return row >= first_loaded_ && row - first_loaded_ < std::ssize(loaded_); };
  if (row < 0 || row >= count_) return nullptr;
  // Row 1000 loads 900 to 1099, so scrolling either way finds rows ready.
  if (!is_loaded()) LoadFrom(std::max(row - kRowsLoaded / 2, 0));
  return is_loaded() ? &loaded_[row - first_loaded_] : nullptr;
}

void BrowseClass::LoadFrom(int first) {
  const std::shared_ptr<void> as_found = record_.Save();
  std::vector<LoadedRow> loaded;
  const Sql select("SELECT * ? LIMIT ? OFFSET ?", rows_, kRowsLoaded, first);
  for (Rows rows = Select(select, record_.AllFields()); rows.Next();) {
    LoadedRow& row = loaded.emplace_back(LoadedRow{record_.Save()});
    // Formatted while the record holds this row, since an item's source may read the record's
    // fields.
    for (const Item& item : items_) row.texts.push_back(item.picture.Format(item.source.Get()));
  }
  record_.Restore(as_found);
  first_loaded_ = first;
  loaded_ = std::move(loaded);
  // Rows deleted since the count, or a failed statement, must not be asked for again at every repaint.
  if (std::ssize(loaded_) < kRowsLoaded) count_ = first + static_cast<int>(loaded_.size());
}

}  // namespace talverin
