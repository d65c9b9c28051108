/*
 * Keeps the rows sorted by priority and edits them through the shared buffer `qcl`: Get copies a
 * row out, and Put writes it back and sorts again.
 */
#include "platform/data/classification_queue.h"

#include <algorithm>

#include "platform/runtime/text.h"

namespace talverin {
namespace {

QCL Completed(QCL row) {
  row.ORDEN = row.CNS;
  row.NOMBRE = Left(row.CLASIFICA, 20);
  return row;
}

}  // namespace

QCL qcl;

bool IsEmptyRange(const QCL& row) { return Upper(Clip(row.DESDE)) > Upper(Clip(row.HASTA)); }

void ClassificationQueue::Add(QCL row) {
  rows_.push_back(Completed(std::move(row)));
  Sort();
}

void ClassificationQueue::Get(int index) {
  // An index out of range throws here, before the current row changes.
  qcl = rows_.at(index);
  current_ = index;
}

void ClassificationQueue::Put() {
  if (!current_) return;
  rows_[*current_] = qcl = Completed(qcl);
  Sort();
}

void ClassificationQueue::Free() {
  rows_.clear();
  current_.reset();
}

std::span<const QCL> ClassificationQueue::Chosen() const {
  // Relies on the sort: rows with priority 0 come first, so the chosen ones form one unbroken
  // tail.
  return {std::find_if(rows_.begin(), rows_.end(), [](const QCL& row) { return row.CNS > 0; }), rows_.end()};
}

bool ClassificationQueue::EveryChosenRangeIsEmpty() const {
  // The first test is needed because all_of is true of no rows.
  return !Chosen().empty() && std::ranges::all_of(Chosen(), IsEmptyRange);
}

void ClassificationQueue::Sort() {
  std::stable_sort(rows_.begin(), rows_.end(),
                   [](const QCL& one, const QCL& other) { return one.ORDEN < other.ORDEN; });
  // Sorting may move the row, so its index is dropped, and another Put does nothing until the next
  // Get.
  current_.reset();
}

}  // namespace talverin
