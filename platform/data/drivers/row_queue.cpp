/*
 * Text gathers in newest_, goes to a scratch file in chunks of at least 256 KiB, and returns
 * through oldest_, which Pop cuts into columns.
 */
#include "platform/data/drivers/row_queue.h"

namespace talverin {
namespace {

constexpr std::size_t kChunkSize = 1 << 18;

}  // namespace

// The server's texts never hold a zero byte, so one ends each.
void RowQueue::Push(const TextRow& row) {
  for (const std::string_view column : row) newest_.append(column).push_back('\0');
  if (newest_.size() < kChunkSize) return;
  if (!file_) file_.emplace();
  file_->Append(newest_);
  chunk_sizes_.push_back(newest_.size());
  newest_.clear();
}

bool RowQueue::Pop(TextRow& row) {
  if (unread_.empty() && !Refill()) return false;
  // The row must have as many columns as the pushed one, or later cuts shift.
  for (std::string_view& column : row) {
    column = unread_.data();
    unread_.remove_prefix(column.size() + 1);
  }
  return true;
}

bool RowQueue::Refill() {
  // Chunks on disk are older than newest_, so they go first.
  if (chunk_sizes_.empty()) {
    oldest_.swap(newest_);
    newest_.clear();
  } else {
    oldest_.resize(chunk_sizes_.front());
    file_->Read(next_chunk_, oldest_.data(), oldest_.size());
    next_chunk_ += oldest_.size();
    chunk_sizes_.pop_front();
  }
  unread_ = oldest_;
  return !unread_.empty();
}

}  // namespace talverin
