#include "frame/key_openings.h"

#include <algorithm>
#include <cstring>

namespace talverin {
namespace {

std::uint64_t WordOf(const char* letters, std::size_t count) {
  std::uint64_t word = 0;
  std::memcpy(&word, letters, count);
  return word;
}

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
  hash = (hash ^ word) * 0x9E3779B97F4A7C15ULL;
  return hash ^ (hash >> 29);
}

// A multiplication for each letter would chain dozens of them on every row.
std::uint64_t HashOfLetters(std::string_view letters) {
  std::uint64_t hash = letters.size();
  std::size_t at = 0;
  for (; at + 8 <= letters.size(); at += 8) hash = Mixed(hash, WordOf(letters.data() + at, 8));
  if (at < letters.size()) hash = Mixed(hash, WordOf(letters.data() + at, letters.size() - at));
  return hash;
}

}  // namespace

KeyOpenings::Opening& KeyOpenings::Find(Key key, std::string_view period) {
  Join(key);
  const std::uint64_t hash = HashOfLetters(letters_);
  // At most half the slots are taken, so that a search meets an empty one soon.
  if (2 * (entries_.size() + 1) > slots_.size()) Grow();
  for (std::size_t at = FirstSlot(hash);; at = NextSlot(at)) {
    Slot& slot = slots_[at];
    if (slot.entry == 0) {
      entries_.push_back({hash, letters_, {std::string(period), {}}});
      slot = {hash, static_cast<std::uint32_t>(entries_.size())};
      return entries_.back().opening;
    }
    Entry& entry = entries_[slot.entry - 1];
    if (slot.hash == hash && entry.letters == letters_) return entry.opening;
  }
}

Amount KeyOpenings::Total() const {
  Amount total;
  for (const Entry& entry : entries_) total += entry.opening.amount;
  return total;
}

void KeyOpenings::Clear() {
  entries_.clear();
  slots_.clear();
}

void KeyOpenings::Join(Key key) {
  std::size_t size = key.size();
  for (const std::string_view piece : key) size += piece.size();
  letters_.resize(size);
  char* next = letters_.data();
  for (const std::string_view piece : key) {
    next = std::ranges::copy(piece, next).out;
    *next++ = '\0';
  }
}

void KeyOpenings::Grow() {
  slots_.assign(std::max<std::size_t>(16, 2 * slots_.size()), {});
  for (std::size_t place = 0; place < entries_.size(); ++place) {
    std::size_t at = FirstSlot(entries_[place].hash);
    while (slots_[at].entry != 0) at = NextSlot(at);
    slots_[at] = {entries_[place].hash, static_cast<std::uint32_t>(place + 1)};
  }
}

// The slots are a power of two, so the low bits of the hash choose one, and the search goes on round them.
std::size_t KeyOpenings::FirstSlot(std::uint64_t hash) const { return hash & (slots_.size() - 1); }

std::size_t KeyOpenings::NextSlot(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }

}  // namespace talverin
