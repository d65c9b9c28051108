/*
 * Stores export rows as a stream of tagged cells, gathered in memory and moved to a scratch file
 * one chunk at a time. Add closes a chunk only after a whole row, so each chunk can be decoded
 * alone. Reading takes the earlier chunks from the file and the last one from memory.
 */
#include "platform/runtime/export_table.h"

#include <cstring>

#include "platform/runtime/failure.h"

namespace talverin {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;

// Each cell is a tag and, unless it is empty, its value.
enum class Tag : char { Text, Amount, Date, Integer, Real, Empty, EndOfRow };

// Copies the object's own bytes, so it suits only types that hold no pointers to their data.
template <class Plain>
void Put(std::string& bytes, const Plain& value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Chosen over the template for strings, whose characters may lie outside the object.
void Put(std::string& bytes, const std::string& text) {
  Put(bytes, static_cast<std::uint32_t>(text.size()));
  bytes += text;
}

template <class Plain>
Plain Take(std::string_view& bytes) {
  Plain value;
  // Values follow one another without padding, so they may be unaligned and have to be copied out.
  std::memcpy(&value, bytes.data(), sizeof value);
  bytes.remove_prefix(sizeof value);
  return value;
}

std::string TakeText(std::string_view& bytes) {
  const auto size = Take<std::uint32_t>(bytes);
  std::string text(bytes.substr(0, size));
  bytes.remove_prefix(size);
  return text;
}

void VisitChunk(std::string_view bytes, const ExportRows::Visitor& visit) {
  CheckInterrupt();
  ExportRow row;
  while (!bytes.empty()) {
    switch (Take<Tag>(bytes)) {
      case Tag::Text: row.emplace_back(TakeText(bytes)); break;
      case Tag::Amount: row.emplace_back(Take<Amount>(bytes)); break;
      case Tag::Date: row.emplace_back(Take<Date>(bytes)); break;
      case Tag::Integer: row.emplace_back(Take<int>(bytes)); break;
      case Tag::Real: row.emplace_back(Take<double>(bytes)); break;
      case Tag::Empty: row.emplace_back(); break;
      // The same row object is used again, so a visitor that keeps a row must copy it.
      case Tag::EndOfRow: visit(row); row.clear();
    }
  }
}

}  // namespace

void ExportRows::Add(const ExportRow& row) {
  for (const std::optional<Value>& cell : row) {
    // The variant's index serves as the tag, so Tag must list its first five entries in the order
    // of Value's alternatives.
    Put(last_chunk_, cell ? static_cast<Tag>(cell->index()) : Tag::Empty);
    if (cell) std::visit([this](const auto& value) { Put(last_chunk_, value); }, *cell);
  }
  Put(last_chunk_, Tag::EndOfRow);
  if (last_chunk_.size() < kChunkSize) return;
  file_.Append(last_chunk_);
  // The file's new size is where the next chunk will start. With starts {0, 70000}, chunk 0 is on
  // disk and chunk 1 is last_chunk_.
  chunk_starts_.push_back(file_.size());
  last_chunk_.clear();
}

void ExportRows::ForEach(const Visitor& visit) const {
  for (int chunk = 0; chunk < chunk_count(); ++chunk) ForEachInChunk(chunk, visit);
}

void ExportRows::ForEachInChunk(int chunk, const Visitor& visit) const {
  on_chunk_(chunk, chunk_count());
  // This chunk has no end in chunk_starts_. It may be empty, and then nothing is visited.
  if (chunk == chunk_count() - 1) return VisitChunk(last_chunk_, visit);
  std::string bytes(chunk_starts_[chunk + 1] - chunk_starts_[chunk], '\0');
  file_.Read(chunk_starts_[chunk], bytes.data(), bytes.size());
  VisitChunk(bytes, visit);
}

}  // namespace talverin
