#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/select.h"
#include "platform/runtime/control.h"
#include "platform/runtime/source.h"

namespace talverin {

/// A list over a table, in its key order. It reads only the rows in view, and leaves the table's record as it
/// found it until ReadHighlighted is called.
class BrowseClass : public ListModel {
 public:
  struct Item {
    std::string heading;
    Source source;  ///< Taken while the row is in the record.
    Picture picture;
  };

  BrowseClass(Record record, std::vector<Item> items) : record_(record), items_(std::move(items)) {}

  /// Lists the rows that meet an SQL condition, or all of them for an empty one, and highlights the first.
  void SetFilter(const Sql& condition);

  /// Highlights the first row that does not meet the condition, which must hold for a run of rows from the top.
  void HighlightAfter(const Sql& condition);

  /// Puts the highlighted row in the record. False when the list is empty.
  bool ReadHighlighted();

  std::vector<Column> Columns() const override;
  int Count() override { return count_; }
  std::string Text(int row, int column) override;
  void Highlight(int row) override;
  void Locate(const std::string& typed) override;

  std::function<void()> on_highlight;
  std::function<void(const std::string& typed)> on_locate;

 private:
  struct LoadedRow {
    std::shared_ptr<void> record;
    std::vector<std::string> texts;
  };

  const LoadedRow* RowAt(int row);
  void LoadFrom(int first);

  Record record_;
  std::vector<Item> items_;
  Sql rows_;  ///< "FROM ... WHERE ..."
  int count_ = 0;
  int first_loaded_ = 0;
  std::vector<LoadedRow> loaded_;
};

}  // namespace talverin
